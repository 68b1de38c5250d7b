// Placeholder: this kind draws nothing yet.
#include "widgets/widgets.h"

namespace widgets {

void sliderWidget(Generator&, const WidgetNode*, const std::string&, const std::string&) {}

}  // namespace widgets
