// Placeholder: this kind draws nothing yet.
#include "widgets/widgets.h"

namespace widgets {

void imageWidget(Generator&, const WidgetNode*, const std::string&, const std::string&) {}
void circleAvatarWidget(Generator&, const WidgetNode*, const std::string&, const std::string&) {}

}  // namespace widgets
