// Placeholder: this kind draws nothing yet.
#include "widgets/widgets.h"

namespace widgets {

void bottomNavigationWidget(Generator&, const WidgetNode*, const std::string&, const std::string&) {}
void tabsWidget(Generator&, const WidgetNode*, const std::string&, const std::string&) {}

}  // namespace widgets
