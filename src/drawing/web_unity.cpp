// The whole drawing layer of web programs as one translation unit, built by
// em++ into the single object that generated programs link with:
//   em++ -std=c++17 -fexceptions -O2 -c web_unity.cpp -o nanovg_web.o
// Native builds compile the same files one by one, with the recording
// backend (canvas_recorder.cpp) in place of the canvas one.
#include "box_gradient.cpp"
#include "canvas_web.cpp"
#include "data_formats.cpp"
#include "nvg_color.cpp"
#include "nvg_fill.cpp"
#include "nvg_image.cpp"
#include "nvg_paint.cpp"
#include "nvg_path.cpp"
#include "nvg_scissor.cpp"
#include "nvg_state.cpp"
#include "nvg_text.cpp"
#include "nvg_textbox.cpp"
#include "nvg_transform.cpp"
