// Placeholder: this kind draws nothing yet.
#include "widgets/widgets.h"

namespace widgets {

void dividerWidget(Generator&, const WidgetNode*, const std::string&, const std::string&) {}
void spinnerWidget(Generator&, const WidgetNode*, const std::string&, const std::string&) {}
void progressBarWidget(Generator&, const WidgetNode*, const std::string&, const std::string&) {}

}  // namespace widgets
