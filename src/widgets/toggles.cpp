// Placeholder: this kind draws nothing yet.
#include "widgets/widgets.h"

namespace widgets {

void checkBoxWidget(Generator&, const WidgetNode*, const std::string&, const std::string&) {}
void radioWidget(Generator&, const WidgetNode*, const std::string&, const std::string&) {}
void switchWidget(Generator&, const WidgetNode*, const std::string&, const std::string&) {}

}  // namespace widgets
