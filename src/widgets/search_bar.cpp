// Placeholder: this kind draws nothing yet.
#include "widgets/widgets.h"

namespace widgets {

void searchBarWidget(Generator&, const WidgetNode*, const std::string&, const std::string&) {}

}  // namespace widgets
