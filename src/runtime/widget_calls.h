// The seam between the widgets and the runtime: every runtime function that
// the code src/widgets writes for a widget calls, declared as the runtime's
// sections define it (default arguments left out), by the section that holds
// it. The widgets write these names as text into a program; this header is
// where a reader finds what each takes, and the widgets' unit tests
// (widgets_seam_test.cpp) fail when a widget names a function that is not
// declared here, or this header one that no section defines.
//
// It is the compiler's copy of the list, not part of any program: a program
// gets the definitions from the prelude itself. The types are the runtime's
// and are only named here.
#ifndef KELA_RUNTIME_WIDGET_CALLS_H
#define KELA_RUNTIME_WIDGET_CALLS_H

#include <any>
#include <cstddef>
#include <initializer_list>
#include <string>

// Declares, by the section that defines them, the runtime functions a generated program calls,
// with bodies left to the prelude. Many kinds run in steps: a place call returns a struct with the
// widget's geometry, a settle or animate call changes it through a reference, and a draw call
// reads it. State that must outlast one call, such as a checked flag, a slider's value or a scroll
// offset, stays with the caller and comes in by reference or pointer. The types are incomplete
// here, which is enough to declare a function that takes or returns them but not to call one that
// does so by value.
enum class _UlvexCompare;
// Named below over std::any, std::string and void, so its definition has to compile for a void
// result too.
template <typename T>
class UlvexLazy;
struct UlvexAlert;
// alertWidget fills it by position: corner radius, shadow, then fill. A field moved in the struct
// must move in that list as well, or a value lands in the wrong field.
struct UlvexAlertStyle;
struct UlvexAvatarStyle;
struct UlvexBar;
struct UlvexBarItem;
struct UlvexBottomBarStyle;
struct UlvexBox;
struct UlvexBoxMotion;
struct UlvexBoxStyle;
struct UlvexButton;
// buttonMotion in button.cpp writes it as three braces in a fixed order: curve, trigger and
// duration; then the steps, each a ULVEX_MOTION_ name with its target; then the fill colours. A
// target word missing from kMotionSteps is skipped there and never reaches this struct.
struct UlvexButtonMotion;
// button.cpp writes its 14 fields by position: buttonLook gives the first 11, label to hover, and
// buttonWidget adds borderWidth, border and widthWritten. A new field needs its entry at the same
// place in that sequence, or the later values shift by one.
struct UlvexButtonStyle;
struct UlvexCard;
struct UlvexCardStyle;
struct UlvexCheck;
struct UlvexCheckBoxStyle;
struct UlvexColumn;
struct UlvexColumnStyle;
struct UlvexDividerStyle;
struct UlvexDropdown;
struct UlvexDropdownState;
struct UlvexDropdownStyle;
struct UlvexGrid;
struct UlvexInfoBarStyle;
struct UlvexInputBox;
struct UlvexLine;
struct UlvexList;
struct UlvexMotion;
struct UlvexPasswordStyle;
struct UlvexPicture;
struct UlvexPictureStyle;
struct UlvexProgressStyle;
struct UlvexRadioStyle;
struct UlvexRow;
struct UlvexRowStyle;
struct UlvexSearchBar;
struct UlvexSearchIcons;
struct UlvexSearchStyle;
struct UlvexShown;
struct UlvexSlider;
struct UlvexSliderStyle;
struct UlvexSpinnerStyle;
struct UlvexSpot;
struct UlvexStack;
struct UlvexStrip;
struct UlvexSwitchStyle;
struct UlvexTabBarStyle;
struct UlvexTextButton;
struct UlvexTextButtonStyle;
struct UlvexTextField;
struct UlvexTextFieldStyle;
struct UlvexTextMotion;
struct UlvexTextStyle;
struct UlvexTile;
struct UlvexTileStyle;
struct UlvexWrap;

// ---- common/14_values.cpp: the language's values

std::string fn_any_to_string(const std::any& val);
long double fn_get_double(const std::any& a);
bool fn_compare_any(const std::any& left, const std::any& right, _UlvexCompare code);
// A string literal picks this overload, since an array turns into a pointer without building a
// std::string; a std::string argument picks the one below.
bool fn_compare_any(const std::any& left, const std::any& right, const char* op);
bool fn_compare_any(const std::any& left, const std::any& right, std::string op);

// ---- web/03_web_text_width.cpp: texts measured on the text layer

float ulvex_text_width(const std::string& text, float size, const char* weight, const char* fontPath);
float ulvex_text_widget_width(const std::string& text, float size, const char* weight, const char* fontPath,
                              float winWidth);
float ulvex_text_widget_width(const char* text, float size, const char* weight, const char* fontPath, float winWidth);
float ulvex_text_widget_height(float size, const char* weight, const char* fontPath);
float ulvex_button_width(const char* label, float size, const char* weight, const char* fontPath, float winWidth);
float ulvex_text_button_width(const std::string& label, float size);

// ---- web/23_web_frame.cpp: the frame

void ulvex_show_snack_bar(const std::string& message, unsigned char r, unsigned char g, unsigned char b);

// ---- web/25_web_widgets.cpp: the window, the pointer, stacking, scrolling views, the box

void ulvex_call_if_function(const std::any& value);
float ulvex_window_width();
float ulvex_window_height();
bool ulvex_pointer_in(float x, float y, float w, float h);
void ulvex_record_place(const std::string& id, float x, float y);
float ulvex_stacked(const float* heights, std::size_t count, float gap);
// Lets a program pass the heights in braces, with no array or count. Braces refuse narrowing: a
// literal 40 is accepted, but an int or double variable does not compile, so computed heights must
// already be floats.
float ulvex_stacked(std::initializer_list<float> heights, float gap);
float ulvex_tallest(const float* heights, std::size_t count);
float ulvex_tallest(std::initializer_list<float> heights);
UlvexBox ulvex_box_place(const UlvexBoxStyle& s, float x, float y);
void ulvex_box_draw(const UlvexBoxStyle& s, const UlvexBox& b, const std::string& picture);

// ---- web/25_web_widgets_basic.cpp: shown values, the text, the button

UlvexShown& ulvex_shown(unsigned id, const std::any& value);
UlvexShown& ulvex_shown(unsigned id, int line, UlvexLazy<std::any> value);
std::string ulvex_shown_text(int line, UlvexLazy<std::string> value);
// Takes the shown value as a non-const reference, so it needs the object that ulvex_shown returns,
// not a temporary.
float ulvex_text_widget_width(UlvexShown& shown, float size, const char* weight, const char* fontPath, float winWidth);
void ulvex_text_draw(const UlvexTextStyle& s, const char* text, float x, float y, float forcedW);
void ulvex_text_draw(const UlvexTextStyle& s, UlvexShown& shown, float x, float y, float forcedW);
void ulvex_text_draw(const UlvexTextStyle& s, const std::string& text, float x, float y, float forcedW,
                     UlvexTextMotion motion);
UlvexButton ulvex_button_place(const UlvexButtonStyle& s, float x, float y, const char* label);

// ---- web/25_web_widgets_boxes.cpp: the card, the container, the wrap, the avatar

UlvexCard ulvex_card_place(float x, float y, float forcedW, float forcedH, const float* heights, std::size_t n,
                           float w, float h);
void ulvex_card_draw(const UlvexCardStyle& s, const UlvexCard& c);
void ulvex_box_animate(const UlvexBoxMotion& m, UlvexBox& box, unsigned long long id);
// Returns nothing, unlike ulvex_box_place, so code that needs the box's geometry afterwards has to
// use the place and draw pair.
void ulvex_box(const UlvexBoxStyle& s, float x, float y, float forcedW, float forcedH, float w, float h);
float ulvex_box_align(float start, float room, float size, float align);
UlvexWrap ulvex_wrap(float x, float y, float forcedW, float spacing);
// Gets only the child's size and returns nothing, so what it works out is kept in `wrap`. The
// children of one wrap must therefore share that object and be placed in their order.
void ulvex_wrap_place(UlvexWrap& wrap, float w, float h);
void ulvex_avatar(const UlvexAvatarStyle& s, float x, float y, float forcedW, float forcedH, float written);

// ---- web/25_web_widgets_check_box.cpp: the check box

UlvexCheck ulvex_check_box(const UlvexCheckBoxStyle& s, bool& checked, float x, float y, float forcedW,
                           float forcedH, const char* label, float w, float h);
void ulvex_check_box_message(const char* name, float x, float y, float w, float h);
void ulvex_check_box_message(const UlvexCheckBoxStyle& s, const UlvexCheck& cb);

// ---- web/25_web_widgets_controls.cpp: the button, handlers, animated text

void ulvex_run_handler(const char* what, UlvexLazy<void> handler);
void ulvex_text_animated(const UlvexTextStyle& s, const UlvexMotion& m, std::string text, float x, float y,
                         float forcedW, unsigned long long id, float winHeight);
// buttonWidget writes this call between placing and drawing. It changes `b` in place, so a call
// made after ulvex_button would come too late for that frame's drawing. The id is the node's
// identity, written as an unsigned long long literal.
void ulvex_button_animate(const UlvexButtonMotion& m, UlvexButton& b, unsigned long long id);
// Draws the button and returns the condition its handler runs on, so the handler runs after the
// drawing. A button with no handler still needs the call, and its result is dropped.
bool ulvex_button(const UlvexButtonStyle& s, UlvexButton& b);
// The form for a button with a written width or height. The side that is not written is passed as
// NAN: with only a width written, `h` is NAN. A null label means the text was settled while
// generating and stands in the style.
UlvexButton ulvex_button_place(const UlvexButtonStyle& s, float x, float y, float forcedW, float forcedH,
                               const char* label, float w, float h);

// ---- web/25_web_widgets_inputs.cpp: the slider, the fields, the picture, the text button

UlvexSlider ulvex_slider_place(float x, float y, float w, float h);
// Goes between ulvex_slider_place and the pointer and draw steps: it changes `sl`, which the
// drawing takes as const, so a forced width has to be applied by then.
void ulvex_slider_settle(const UlvexSliderStyle& s, UlvexSlider& sl, float forcedW);
bool ulvex_slider_pointer(const UlvexSliderStyle& s, UlvexSlider& sl, float& value, bool mouseDown);
void ulvex_slider_draw(const UlvexSliderStyle& s, const UlvexSlider& sl, float value);
UlvexTextField ulvex_text_field_place(const UlvexTextFieldStyle& s, float x, float y, float forcedW);
void ulvex_text_field_draw(const UlvexTextFieldStyle& s, const UlvexTextField& f, const char* key);
void ulvex_text_field_input(const UlvexTextFieldStyle& s, const UlvexTextField& f, const char* id, const char* hint);
UlvexInputBox ulvex_password_place(const UlvexPasswordStyle& s, float x, float y);
void ulvex_password_draw(const UlvexPasswordStyle& s, const UlvexInputBox& box, const char* id, const char* hint);
UlvexSearchBar ulvex_search_place(float x, float y);
// ulvex_search_place knows only a position, so a size imposed by the parent enters here, before
// ulvex_search_draw reads the bar as const.
void ulvex_search_settle(UlvexSearchBar& bar, float forcedW, float forcedH);
void ulvex_search_draw(const UlvexSearchStyle& s, const UlvexSearchBar& bar, UlvexSearchIcons& icons, const char* id,
                       const char* hint);
UlvexTextButton ulvex_text_button_place(const UlvexTextButtonStyle& s, float x, float y, const char* label);
bool ulvex_text_button_pointer(const UlvexTextButton& b);
void ulvex_text_button_draw(const UlvexTextButtonStyle& s, const UlvexTextButton& b);
UlvexPicture ulvex_picture_place(float x, float y);
void ulvex_picture_settle(const UlvexPictureStyle& s, UlvexPicture& p, float forcedW, float forcedH);
// `handle` is the caller's own int, taken by reference: it must be a variable, and one that
// outlives the frame if its value is to be kept.
void ulvex_picture_draw(const UlvexPictureStyle& s, const UlvexPicture& p, int& handle, const char* gifId);

// ---- web/25_web_widgets_kinds.cpp: the strips, the toggles

UlvexStrip ulvex_strip(float x, float y, float w, float h, float forcedW, float forcedH);
void ulvex_divider_draw(const UlvexDividerStyle& s, const UlvexStrip& strip);
void ulvex_progress_draw(const UlvexProgressStyle& s, const UlvexStrip& strip);
void ulvex_info_bar_draw(const UlvexInfoBarStyle& s, const UlvexStrip& strip, const char* message);
// Takes no strip, unlike the three above: its square comes from the style's size, 40 by default.
void ulvex_spinner_draw(const UlvexSpinnerStyle& s, float x, float y);
bool ulvex_radio(const UlvexRadioStyle& s, float x, float y, const char* label, bool selected);
// Works on the caller's `state` through a reference, where ulvex_radio takes the selection by
// value and answers with a bool that the caller must act on.
void ulvex_radio_own(const UlvexRadioStyle& s, float x, float y, const char* label, bool& state);
bool ulvex_switch(const UlvexSwitchStyle& s, bool& on, float x, float y);

// ---- web/25_web_widgets_kinds_overlays.cpp: the drop-down, the alert

UlvexDropdown ulvex_dropdown(const UlvexDropdownStyle& s, UlvexDropdownState& state, float x, float y, float w,
                             float h, float forcedW, float forcedH);
// Needs the UlvexDropdown that ulvex_dropdown returned and the same `state` object, so it can only
// follow that call.
bool ulvex_dropdown_menu(const UlvexDropdownStyle& s, UlvexDropdownState& state, const UlvexDropdown& d);
UlvexAlert ulvex_alert(const UlvexAlertStyle& s, float w, float h, float winWidth, float winHeight);
// Comes last in the alert's queued overlay, after the code of its children, and takes the same
// UlvexAlert that ulvex_alert returned.
void ulvex_alert_close(const UlvexAlert& a);

// ---- web/25_web_widgets_layout.cpp: columns, rows, lists, stacks

template <typename Handler>
void ulvex_button_run(Handler handler);
UlvexColumn ulvex_column(const UlvexColumnStyle& s, float x, float y, float forcedW, float forcedH,
                         const float* widths, const float* heights, std::size_t n, float* scroll);
void ulvex_column_close(const UlvexColumnStyle& s, const UlvexColumn& c, float* scroll, float cursor);
// The float* it returns fits the `scroll` parameter of the column, row and list calls. The opening
// and the closing call of one view need the same pointer.
float* ulvex_scroll_offset(unsigned long long id);
// alertWidget names this call afresh for each child, so that each starts at the box's corner.
// Sharing one returned spot between children would let a column's cursor push the next child down.
UlvexSpot* ulvex_alert_spot(const UlvexAlert& a);
UlvexLine ulvex_column_line(const UlvexColumnStyle& s, const UlvexColumn& c, const float* widths,
                            const float* heights, std::size_t n, float gaps);
UlvexBox ulvex_box_place(const UlvexBoxStyle& s, float x, float y, float forcedW, float forcedH, float w, float h);
// The form for a button the program does not size. When the label was settled while generating,
// buttonWidget stops after forcedH, so the definition must keep a default for `label`.
UlvexButton ulvex_button_place(const UlvexButtonStyle& s, float x, float y, float forcedW, float forcedH,
                               const char* label);
UlvexRow ulvex_row(const UlvexRowStyle& s, float x, float y, float forcedW, float forcedH, const float* widths,
                   const float* heights, std::size_t n, float* scroll);
void ulvex_row_close(const UlvexRow& r, float* scroll);
// Takes no count, unlike ulvex_column_line, and a pointer does not carry its array's length: the
// caller must pass arrays that cover the row's children.
UlvexLine ulvex_row_line(const UlvexRowStyle& s, const UlvexRow& r, const float* widths, const float* heights,
                         float gaps);
UlvexStack ulvex_stack(float x, float y, const float* widths, const float* heights, std::size_t n, float alignX,
                       float alignY);
UlvexList ulvex_list(float x, float y, const float* heights, std::size_t n, float* scroll, float height);
void ulvex_list_close(const UlvexList& list, float* scroll);
UlvexLine ulvex_list_line(const UlvexList& list, const float* heights);

// ---- web/25_web_widgets_navigation.cpp: the bottom navigation and the tab bar

UlvexBar ulvex_bottom_bar_place(int count);
void ulvex_bottom_bar_draw(const UlvexBottomBarStyle& s, const UlvexBar& bar, const UlvexBarItem* items, int* icons);
UlvexBar ulvex_tab_bar_place(float x, float y, float forcedW, int count, int& selected);
// Takes the selection by value, after ulvex_tab_bar_place has had it by reference, so placing
// comes first and the drawing shows any change made there. The bottom bar's selection sits in its
// style instead.
void ulvex_tab_bar_draw(const UlvexTabBarStyle& s, const UlvexBar& bar, int selected, const UlvexBarItem* items);

// ---- web/25_web_widgets_tiles.cpp: the list tile and the grid

float ulvex_tile_lines(float title, float subtitle);
float ulvex_tile_height(float byDefault, float lines);
UlvexTile ulvex_tile_place(const UlvexTileStyle& s, float x, float y, float titleH, float subtitleH);
void ulvex_tile_draw(const UlvexTileStyle& s, const UlvexTile& t);
int ulvex_grid_columns(int cols, float winWidth);
float ulvex_grid_height(const float* heights, std::size_t count, int cols, float gap);
// The braced form, for heights listed in the call; as with ulvex_stacked, a non-constant int or
// double in the braces does not compile.
float ulvex_grid_height(std::initializer_list<float> heights, int cols, float gap);
UlvexGrid ulvex_grid(float x, float y, float w, int cols, float gapH, float gapV, const float* heights);

#endif  // KELA_RUNTIME_WIDGET_CALLS_H
