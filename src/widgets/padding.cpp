// Placeholder: this kind draws nothing yet.
#include "widgets/widgets.h"

namespace widgets {

void paddingWidget(Generator&, const WidgetNode*, const std::string&, const std::string&) {}
void wrapWidget(Generator&, const WidgetNode*, const std::string&, const std::string&) {}

}  // namespace widgets
