// The words of the widget language that the parser stores and the widget
// and page code look up: each widget kind (WidgetNode::kind) and each
// property key (WidgetNode::properties). The parser keeps a word as written,
// so these are its spellings; a style block's keys are stored with "style_"
// before the word.
#ifndef KELA_PARSER_WIDGET_WORDS_H
#define KELA_PARSER_WIDGET_WORDS_H

namespace word {

// ---- widget kinds
inline constexpr char kText[] = "உரை";
inline constexpr char kButton[] = "பொத்தான்";
// Reaches parseTextButton through the dispatcher's table, which tries the token kind first and
// then this spelling on identifiers. Another word with a parser of its own needs a row there, or
// it falls through to the generic widget.
inline constexpr char kTextButton[] = "உரைபொத்தான்";
inline constexpr char kCheckBox[] = "தேர்வுபெட்டி";
inline constexpr char kRadio[] = "வட்டத்தேர்வு";
inline constexpr char kSwitch[] = "மாற்றி";
inline constexpr char kSlider[] = "அளவி";
inline constexpr char kDropdown[] = "கீழ்வரி";
inline constexpr char kTextField[] = "உரைபெட்டி";
inline constexpr char kPasswordField[] = "கடவுமறை";
inline constexpr char kSearchBar[] = "தேடல்_பட்டை";
inline constexpr char kSearchField[] = "தேடுபொறி";
inline constexpr char kImage[] = "படம்";
inline constexpr char kCircleImage[] = "வட்டபடம்";
inline constexpr char kDivider[] = "பிரிப்பான்";
inline constexpr char kSpinner[] = "சுழல்_காட்டி";
inline constexpr char kProgressBar[] = "முன்னேற்றவரி";
inline constexpr char kInfoBar[] = "தகவல்பட்டை";
inline constexpr char kAlert[] = "எச்சரிக்கை";
inline constexpr char kSnackBar[] = "அறிவிப்பு_பட்டை";
inline constexpr char kCard[] = "அட்டை";
inline constexpr char kListTile[] = "பட்டியல்_உருப்படி";
inline constexpr char kBottomBar[] = "அடிப்பகுதி";
inline constexpr char kBottomItem[] = "அடி_உருப்படி";
inline constexpr char kTabBar[] = "தத்தல்";
// Listed among the kinds that take no children, so a widget inside a tab item is refused. The tab
// bar around it, in contrast, expects widgets as its items.
inline constexpr char kTabItem[] = "தத்தல்_உருப்படி";
inline constexpr char kPage[] = "பக்கம்";
inline constexpr char kColumn[] = "நெடுவரிசை";
inline constexpr char kRow[] = "கிடைவரிசை";
// Stack and wrap are stored as a plain WidgetNode with this word as its kind, so code that handles
// them tells them apart by spelling. Column and row have node classes of their own.
inline constexpr char kStack[] = "அடுக்கி";
inline constexpr char kWrap[] = "மடிப்பு";
inline constexpr char kContainer[] = "பெட்டி";
inline constexpr char kPadding[] = "உள்_இவெ";
// Differs from kPadding in one vowel sign, இவே for இவெ. Both spellings share a table row and reach
// parsePadding.
inline constexpr char kPaddingOtherSpelling[] = "உள்_இவே";
inline constexpr char kListView[] = "பட்டியல்_காட்சி";
inline constexpr char kGridView[] = "கட்டம்_காட்சி";
inline constexpr char kExpanded[] = "விரிவாக்கம்";
inline constexpr char kFlexible[] = "நெகிழ்வு";
inline constexpr char kSpacer[] = "வெற்றிடம்";
// The grid parser recognises its gap group by the GAP token, not by comparing with this word.
inline constexpr char kGap[] = "இவெ";
// Box style, card style and text style may turn up as child nodes. isStyleChild lets these three
// kinds through even under a parent that takes no children; a further style kind would have to be
// added there.
inline constexpr char kBoxStyle[] = "பெட்டி_பாணி";
inline constexpr char kCardStyle[] = "அட்டை_பாணி";
inline constexpr char kTextStyle[] = "உரைபாணி";

// ---- property keys
inline constexpr char kWidth[] = "அகலம்";
// Stored under this word by the column family, but as "height" by the grid, and as "v_gap" inside
// the grid's gap group.
inline constexpr char kHeight[] = "உயரம்";
inline constexpr char kBackground[] = "பின்னணி";
inline constexpr char kCornerRadius[] = "வளைவு";
inline constexpr char kShadow[] = "நிழல்";
// In a text-style block, colour, size, weight and font fill fields of TextStyle and do not become
// properties.
inline constexpr char kColour[] = "நிறம்";
inline constexpr char kSize[] = "அளவு";
inline constexpr char kWeight[] = "தடிமன்";
inline constexpr char kFont[] = "எழுத்துரு";
// As an item of a generic widget this sets the node's alignment. Inside a text-style block it
// means the same as kTextAlignment and sets textAlign.
inline constexpr char kAlignment[] = "சீரமைப்பு";
inline constexpr char kTextAlignment[] = "உரைசீரமைப்பு";
inline constexpr char kUnderline[] = "அடிக்குறிப்பு";
inline constexpr char kOnPress[] = "அழுத்தினால்";
inline constexpr char kOnChange[] = "மாறியதால்";
inline constexpr char kSpacing[] = "இடைவெளி";
inline constexpr char kValue[] = "மதிப்பு";
inline constexpr char kBackgroundImage[] = "பின்னணிபடம்";
inline constexpr char kBackgroundVideo[] = "பின்னணிகாணொளி";
inline constexpr char kPath[] = "பாதை";
inline constexpr char kDisabled[] = "செயலிழப்பு";
inline constexpr char kSelectedColour[] = "தேர்வு_நிறம்";
inline constexpr char kUnselectedColour[] = "தேர்வற்ற_நிறம்";
inline constexpr char kTitle[] = "தலைப்பு";
inline constexpr char kSubtitle[] = "துணைத்_தலைப்பு";
inline constexpr char kMessage[] = "செய்தி";
inline constexpr char kScrollBar[] = "உருளும்பட்டை";
// Holds a widget in a text field and an expression in other generic widgets, so a reader of this
// property must know the kind.
inline constexpr char kLeading[] = "முன்னணி";
inline constexpr char kDisabledColour[] = "முடங்கிய_நிறம்";
// The button-style block stores its BUTTON_BACKGROUND token under kStyleBackground, so there is no
// "style_" form of this word below.
inline constexpr char kButtonBackground[] = "பொபின்னணி";
inline constexpr char kMultiline[] = "பலவரி";
inline constexpr char kItems[] = "பட்டியல்";
inline constexpr char kCheckBoxState[] = "தேர்வுபெட்டிநிலை";
inline constexpr char kSearchImage[] = "தேடல்_படம்";
inline constexpr char kClearImage[] = "அழி_படம்";
inline constexpr char kTabSelection[] = "தத்தல்_தேர்வு";
inline constexpr char kBottomSelection[] = "அடிப்பகுதிதேர்வு";
inline constexpr char kGroupValue[] = "குழு_மதிப்பு";
inline constexpr char kDisplayName[] = "காட்சி_பெயர்";
inline constexpr char kActiveColour[] = "இயங்கும்_நிறம்";
inline constexpr char kInitialState[] = "ஆரம்ப_நிலை";
inline constexpr char kIdentity[] = "அடையாளம்";
inline constexpr char kHint[] = "குறிப்பு";
inline constexpr char kBackgroundWidget[] = "பின்னணி_விட்ஜெட்";
inline constexpr char kIcon[] = "சின்னம்";
// The grid stores the value of its CROSS_COUNT token as "cols", not under the word in the source.
inline constexpr char kCrossCount[] = "குறுக்கு_எண்ணிக்கை";
inline constexpr char kRatio[] = "விகிதம்";
inline constexpr char kFlex[] = "பங்கு";
inline constexpr char kBoxBackground[] = "பெட்டிபின்னணி";
inline constexpr char kTextColour[] = "எழுத்து_நிறம்";
inline constexpr char kBorderColour[] = "கரை_நிறம்";
inline constexpr char kBorderSize[] = "கரை_அளவு";
// One of the five spellings buttonStyleKey accepts from an identifier, and the one among them
// without a token case of its own in that function.
inline constexpr char kHoverColour[] = "மேம்படுத்தப்பட்ட_நிறம்";
inline constexpr char kMinimum[] = "குறைந்தபட்சம்";
inline constexpr char kMaximum[] = "அதிகபட்சம்";
inline constexpr char kSearchHint[] = "தேடல்_குறிப்பு";
// The gap group of the grid writes "v_gap" and "h_gap" rather than this word and the next.
inline constexpr char kVerticalGap[] = "நெ_இவெ";
inline constexpr char kHorizontalGap[] = "கி_இவெ";
inline constexpr char kElevation[] = "எலிவேஷன்";
inline constexpr char kAnimation[] = "அசைவூட்டம்";
inline constexpr char kPageTitle[] = "இணைய_தலைப்பு";

// ---- keys of style blocks
inline constexpr char kStyleWidth[] = "style_அகலம்";
// Some parsers join "style_" and the word at run time instead of using these constants: "style_" +
// kHeight must equal this. A change to a word above therefore has to be made here as well, or the
// value is stored under one key and looked up under another.
inline constexpr char kStyleHeight[] = "style_உயரம்";
inline constexpr char kStyleBackground[] = "style_பின்னணி";
inline constexpr char kStyleCornerRadius[] = "style_வளைவு";
inline constexpr char kStyleShadow[] = "style_நிழல்";
// The text-style block does not write this key or the next two, because it puts colour, size and
// weight into TextStyle.
inline constexpr char kStyleColour[] = "style_நிறம்";
inline constexpr char kStyleSize[] = "style_அளவு";
inline constexpr char kStyleWeight[] = "style_தடிமன்";
inline constexpr char kStyleValue[] = "style_மதிப்பு";
// Written for the TEXT_COLOR token of a button-style block.
inline constexpr char kStyleTextColour[] = "style_எழுத்து_நிறம்";
inline constexpr char kStyleBorderColour[] = "style_கரை_நிறம்";
inline constexpr char kStyleBorderSize[] = "style_கரை_அளவு";
// No parser line names this constant for the button style: the key is built there from "style_"
// and kHoverColour, and the two must stay equal.
inline constexpr char kStyleHoverColour[] = "style_மேம்படுத்தப்பட்ட_நிறம்";
inline constexpr char kStyleFieldBackground[] = "style_களப்பின்னணி";
inline constexpr char kStyleFontSize[] = "style_எழுத்தளவு";
inline constexpr char kStyleElevation[] = "style_எலிவேஷன்";
inline constexpr char kStyleSearchImage[] = "style_தேடல்_படம்";
inline constexpr char kStyleClearImage[] = "style_அழி_படம்";

// A word of a style block that no widget reads there, kept under this prefix
// so that the settings' check warns of it by the word as written.
inline constexpr char kUnreadStylePrefix[] = "unread_style:";

}  // namespace word

#endif  // KELA_PARSER_WIDGET_WORDS_H
