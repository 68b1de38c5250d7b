// Every text the driver shows on the console, in the exact bytes the users
// know; kept together so that a wording is changed in one place.
#ifndef KELA_DRIVER_MESSAGES_H
#define KELA_DRIVER_MESSAGES_H

#include <string>

inline const std::string kDefaultSourceFile = "முதன்மை.உல்வெ";
inline const std::string kUsageLines = "பிழை: இயலவில்லை! \nபயன்பாடு: ./கெல <கோப்புப்பெயர்.உல்வெ>\nஅல்லது 'முதன்மை.உல்வெ' என்ற கோப்பை உருவாக்கவும்.\n";
// An argument the tool does not know: it is named between the two parts,
// then the usage with every option.
inline const std::string kUnknownArgumentBefore = "பிழை: தெரியாத விருப்பம்: '";
inline const std::string kUsageWithOptions =
    "பயன்பாடு: ./கெல [விருப்பங்கள்] <கோப்புப்பெயர்.உல்வெ>\n"
    "விருப்பங்கள்: --வலை, --கண்காணி, --ஏற்றுமதி (export), --பதிப்பு (--version, -v)\n";
inline const std::string kUnknownArgumentAfter = "'\n" + kUsageWithOptions;
// Two source files: both are named, then the same usage.
inline const std::string kTwoSourcesBefore = "பிழை: ஒரு நிரல் கோப்பு மட்டுமே தரலாம்: '";
inline const std::string kTwoSourcesMiddle = "', '";
inline const std::string kTwoSourcesAfter = kUnknownArgumentAfter;
inline const std::string kDefaultFileInfo = "ℹ️ கோப்புப் பெயர் தரப்படவில்லை. தானாகவே 'முதன்மை.உல்வெ' எடுக்கப்படுகிறது...\n";
inline const std::string kNoSourceFile = "பிழை: செல்லாத கோப்பு அல்லது கோப்பு இல்லை! ❌\n";
inline const std::string kCannotOpenBefore = "பிழை: '";
inline const std::string kCannotOpenAfter = "' என்ற கோப்பை திறக்க முடியவில்லை!";
inline const std::string kLexerFailed = "\033[1;31m🚨 (சொல் பகுப்பாய்வு): உமது குறியீட்டில் ஏதோ பிழை உள்ளது. சரிபார்க்கவும்!\033[0m\n";
inline const std::string kParserFailed = "\033[1;31m🚨 (இலக்கணப் பகுப்பாய்வு): குறியீட்டின் கட்டமைப்பில் பிழை உள்ளது!\033[0m\n";
inline const std::string kGeneratorFailed = "\033[1;31m🚨 (குறியீடு உருவாக்கம்): குறியீட்டை உருவாக்குவதில் சிக்கல்!\033[0m\n";
inline const std::string kCannotWriteBefore = "பிழை: ";
inline const std::string kCannotWriteAfter = " என்ற கோப்பை உருவாக்க முடியவில்லை!";
inline const std::string kNativeChangeLine = "\n🔄 மாற்றம் கண்டறியப்பட்டது! புதுப்பிக்கப்படுகிறது...";
inline const std::string kWatchLexerPrefix = "லெக்சர் பிழை: ";
inline const std::string kWatchParserPrefix = "பார்சர் பிழை: ";
inline const std::string kWatchGeneratorPrefix = "ஜெனரேட்டர் பிழை: ";
inline const std::string kCompileLineStart = "✨ கெல்மொராத் -> ";
inline const std::string kCompileLineEnd = " தொகுக்கப்படுகிறது...";
inline const std::string kObjectFileLine = "⚙️ சிஸ்டம் ஆப்ஜெக்ட் ஃபைல் புதிதாக உருவாக்கப்படுகிறது...\n";
inline const std::string kCompileFailed = "\033[1;31mபிழை: தொகுப்பதில் சிக்கல்! உன்னோட கோடை ஒருவாட்டி பாரு மச்சி.\033[0m";
// A build that failed for lack of disk space: not the program's fault.
inline const std::string kDiskFullBefore = "\033[1;31mபிழை: வட்டில் இடம் இல்லை! '";
inline const std::string kDiskFullAfter =
    "' என்ற கோப்பை எழுத முடியவில்லை; இடத்தை விடுவித்து மீண்டும் முயலவும்.\033[0m";
// The native program in the cache folder; the compiler writes an ASCII
// temporary name and the build renames it to this one.
inline const std::string kExecutableName = "குறியீடு_செயலி";

// The web target.
inline const std::string kRule = "-------------------------------------------------------";
inline const std::string kWebBanner = "🚀 கெல்மொராத் - வலைத்தள உருவாக்கம் தொடங்குகிறது...\n" + kRule +
                                      "\n⌛ உங்கள் குறியீடு ஆழமாகப் பகுப்பாய்வு செய்யப்படுகிறது...    ";
inline const std::string kWebStepDone = "முடிந்தது\n";
inline const std::string kWebCarving = "🎨 பயனர் இடைமுகம் மற்றும் அசைவூட்டங்கள் செதுக்கப்படுகிறது... ";
inline const std::string kWebMediaLine = "📦 ஊடகக் கோப்புகள் அனைத்தும் இணைக்கப்படுகிறது...        ";
inline const std::string kWebCompileLine = "🌍 நவீன வலைத்தளம் முழுமையாகத் தொகுக்கப்படுகிறது...      ";
inline const std::string kWebFailed = "\033[1;31mதோல்வி! குறியீட்டில் உள்ள பிழைகளைச் சரிசெய்யவும்.\033[0m";
inline const std::string kExportDone = "✅ வலைத்தளம் வெற்றிகரமாக 'வெளியீடு' கோப்பகத்தில் உருவாக்கப்பட்டது!\n"
                                       "📦 உங்கள் சர்வரில் அப்லோட் செய்யத் தயார்!\n";
inline const std::string kWebSuccess = "வெற்றி!";
inline const std::string kPreviewServerLine =
    "🚀 \033[1;32mஉள்ளூர் சேவையகம் (C++ Native Server) 6931-ல் கெத்தாக இயங்குகிறது...\033[0m\n";
inline const std::string kPreviewUrlBefore = "👉 \033[1;36m";
inline const std::string kPreviewUrlAfter = "\033[0m\n";
inline const std::string kPreviewWatching = "👀 கோப்பு கண்காணிக்கப்படுகிறது... (நிறுத்த Ctrl+C அழுத்தவும்)\n";
inline const std::string kOpeningBrowser = "🌍 பிரவுசர் தானாகவே திறக்கப்படுகிறது...";
inline const std::string kPreviewFarewell = "\n👋 சேவையகம் நிறுத்தப்பட்டது \n";
inline const std::string kWebChangeLine = "\n🔄 மாற்றம் கண்டறியப்பட்டது! வலைத்தளம் புதுப்பிக்கப்படுகிறது...";
inline const std::string kSiteUpdated = "✅ தளம் புதுப்பிக்கப்பட்டது! பிரவுசரில் பார்க்கவும்.";
inline const std::string kWebWatchLexerFailed =
    "\033[1;31m🚨 லெக்சர் பிழை (சொல் பகுப்பாய்வு): உமது குறியீட்டில் ஏதோ பிழை உள்ளது. சரிபார்க்கவும்!\033[0m\n";
inline const std::string kWebWatchParserFailed =
    "\033[1;31m🚨 பார்சர் பிழை (இலக்கணப் பகுப்பாய்வு): குறியீட்டின் கட்டமைப்பில் பிழை உள்ளது!\033[0m\n";
inline const std::string kWebWatchGeneratorFailed =
    "\033[1;31m🚨 ஜெனரேட்டர் பிழை (குறியீடு உருவாக்கம்): குறியீட்டை உருவாக்குவதில் சிக்கல்!\033[0m\n";

// The web build's own lines.
inline const std::string kTemplateMissingBefore = "பிழை: template.html கோப்பு கிடைக்கவில்லை! '";
inline const std::string kTemplateMissingAfter = "/உள்ளடக்கம்/template.html' உள்ளதா எனச் சரிபார்க்கவும்.\n";
inline const std::string kVideoMissingBefore = "\n⚠️ எச்சரிக்கை: ";
inline const std::string kVideoMissingAfter = " என்ற கோப்பு காணப்படவில்லை! \n";
// A picture whose file is not there: the page draws nothing in its place, so
// the build goes on, but the user hears of it with its line.
inline const std::string kPictureMissingBefore = "⚠️ எச்சரிக்கை (வரி ";
inline const std::string kPictureMissingMiddle = "): ";
inline const std::string kPictureMissingAfter = " என்ற படக் கோப்பு காணப்படவில்லை! \n";
// A setting a widget passes over: the page builds without it, and the user
// hears of the word at its line in the same form.
inline const std::string kIgnoredSettingBefore = kPictureMissingBefore;
inline const std::string kIgnoredSettingMiddle = kPictureMissingMiddle;
inline const std::string kIgnoredSettingAfter = "\n";
// What the program does that is most likely not meant: the same form.
inline const std::string kBuildWarningBefore = kPictureMissingBefore;
inline const std::string kBuildWarningMiddle = kPictureMissingMiddle;
inline const std::string kBuildWarningAfter = "\n";
// A function whose frames leave no room on the page for the language's 150
// calls: the page builds, its recursion ends early with கெல-335, and the
// user hears which function, at its line, and how deep it gets.
inline const std::string kShallowFunctionBefore = kPictureMissingBefore;
inline const std::string kShallowFunctionMiddle = "): '";
inline const std::string kShallowFunctionDepth = "' என்ற செயல் இந்தப் பக்கத்தில் சுமார் ";
inline const std::string kShallowFunctionEngine =
    " அழைப்புகள் ஆழம் வரையே தன்னை அழைக்க முடியும் (மொழியின் வரம்பு 150): உலாவியின் அடுக்கில் (stack) அதன் "
    "உள்ளூர் மதிப்புகளுக்கு இடம் போதாது. அதன் கூற்றுகளைச் சிறு செயல்களாகப் பிரித்தால் ஆழம் கூடும்.\n";
inline const std::string kShallowFunctionEmxx =
    " அழைப்புகள் ஆழம் வரையே தன்னை அழைக்க முடியும் (மொழியின் வரம்பு 150): பக்கத்தின் நினைவக அடுக்கில் (stack) "
    "அதன் ஒவ்வோர் அழைப்புக்கும் இடம் போதாது. அதன் கூற்றுகளைச் சிறு செயல்களாகப் பிரித்தால் ஆழம் கூடும்.\n";
// A file of the assets folder whose link leads out of the program's folder:
// carrying it would publish a file of the machine.
inline const std::string kAssetOutsideBefore = "\033[1;31m🚨 (கெல-342): ";
inline const std::string kAssetOutsideAfter =
    " என்ற கோப்பு நிரலின் கோப்பகத்திற்கு வெளியே உள்ள கோப்பைச் சுட்டுகிறது!\033[0m\n";
// A file to carry whose path is longer than the system takes: it cannot be
// told to lie in the program's folder, nor be copied.
inline const std::string kAssetTooLongBefore = kAssetOutsideBefore;
inline const std::string kAssetTooLongAfter =
    " என்ற கோப்பின் பாதை கணினி ஏற்கும் நீளத்தைவிட நீளமானது; கோப்பகங்களின் ஆழத்தை அல்லது பெயர்களின் நீளத்தைக் "
    "குறைக்கவும்!\033[0m\n";
// The export's site folder is written only when it is a real folder of the
// user's own that holds no link: one line names what is in the way.
inline const std::string kSiteLinkBefore = "பிழை: '";
inline const std::string kSiteLinkAfter =
    "' ஒரு இணைப்பு (link); ஏற்றுமதி இணைப்பின் வழியே எழுதாது. அதை நீக்கிவிட்டு மீண்டும் முயலவும்.\n";
inline const std::string kSiteForeignAfter =
    "' உமது கணக்கிற்குச் சொந்தமானது அல்ல; ஏற்றுமதி அதில் எழுதாது. அதை நீக்கிவிட்டு மீண்டும் முயலவும்.\n";
// Another export (its process named) is writing the same site folder: this
// one waits its turn, and gives up after the seconds named.
inline const std::string kSiteBusyBefore = "⏳ '";
inline const std::string kSiteBusyMiddle = "' கோப்பகத்தில் மற்றோர் ஏற்றுமதி (செயல்முறை ";
inline const std::string kSiteBusyAfter = ") எழுதுகிறது; அது முடியும் வரை காத்திருக்கிறது...\n";
inline const std::string kSiteBusyGiveUpBefore = "பிழை: '";
inline const std::string kSiteBusyGiveUpMiddle = "' கோப்பகத்தை மற்றோர் ஏற்றுமதி (செயல்முறை ";
inline const std::string kSiteBusyGiveUpSeconds = ") ";
inline const std::string kSiteBusyGiveUpAfter =
    " விநாடிகளாக விடவில்லை; அது முடிந்த பின் மீண்டும் முயலவும்.\n";
// The hidden files and folders of "assets" that the site leaves out.
inline const std::string kHiddenLeftOutBefore = "ℹ️ மறைக்கப்பட்ட கோப்புகள் தளத்தில் சேர்க்கப்படவில்லை: ";
inline const std::string kNoEmscripten =
    "\n\033[1;31m🚨 வலைத்தளமாக மாற்ற தேவையான 'Emscripten (emcc)' மென்பொருள் உங்கள் கணினியில் இல்லை!\033[0m\n";
inline const std::string kWebCompileFailed =
    "\n\033[1;31m🚨 (கெல-404): குறியீட்டைத் தொகுப்பதில் (Compilation) சிக்கல்!\033[0m\n"
    "\033[1;33m💡 குறிப்பு: உமது தமிழ் குறியீட்டின் கட்டமைப்பை (Syntax) ஒருமுறை சரிபார்க்கவும்.\033[0m\n";
// A build that failed at a limit of em++ or of the browser's engine, not at
// anything the program got wrong: the first line of the failure above, then
// what was met, in the words of the one that met it.
inline const std::string kWebToolLimitBefore =
    "\n\033[1;31m🚨 (கெல-404): குறியீட்டைத் தொகுப்பதில் (Compilation) சிக்கல்!\033[0m\n"
    "\033[1;33m💡 கெல கருவியின் வரம்பு, உமது குறியீட்டின் பிழை அல்ல: ";
inline const std::string kWebToolLimitAfter = "\033[0m\n";
// The last line of a build that failed at anything but the program's code
// (a limit of the tools, the site folder, the disk): no call to fix it.
inline const std::string kWebFailedOutsideTheCode = "\033[1;31mதோல்வி!\033[0m";

// The system's temporary folder is unusable (TMPDIR names no folder, or the
// cache folder cannot be made in it).
inline const std::string kCacheFolderBefore = "பிழை: தற்காலிகக் கோப்பகம் '";
inline const std::string kCacheFolderAfter = "' பயன்படுத்த முடியவில்லை: ";
// Both the shared name and the user's own name beside it are taken by a
// folder the tool may not trust (see makeOwnFolder).
// The temporary folder lets another account rename what the tool makes in
// it, and the user's own cache folder (~/.cache) is not there to use.
inline const std::string kTemporaryFolderShared =
    "பிற கணக்குகள் அதில் உள்ளவற்றை மாற்ற முடியும் (sticky bit இல்லை அல்லது அது பிறருடையது); TMPDIR-ஐ உமது "
    "சொந்தக் கோப்பகத்திற்கு அமைக்கவும்";
// The line after that one, naming the user's own cache folder that was
// refused too: another account could replace what is in it, it could not
// be made, or neither HOME nor XDG_CACHE_HOME names one.
inline const std::string kUserCacheBefore = "பிழை: உமது தேக்கக் கோப்பகம் '";
inline const std::string kUserCacheShared =
    "பிற கணக்குகள் அதில் உள்ளவற்றை மாற்ற முடியும் (sticky bit இல்லை அல்லது அது பிறருடையது)";
inline const std::string kUserCacheUnknown =
    "பிழை: உமது தேக்கக் கோப்பகம் தெரியவில்லை: HOME, XDG_CACHE_HOME இரண்டும் அமைக்கப்படவில்லை\n";
// The cache is on a file system mounted noexec: the program built there
// cannot run. The temporary folder is named before it.
inline const std::string kTemporaryNoExecAfter =
    "' noexec ஆக ஏற்றப்பட்டுள்ளது: அதில் கட்டிய நிரலை இயக்க முடியாது. TMPDIR-ஐ நிரல்களை இயக்கக்கூடிய "
    "கோப்பகத்திற்கு அமைக்கவும்\n";
inline const std::string kCacheFolderForeign =
    "அது உமது சொந்தக் கோப்பகம் அல்ல அல்லது பிறர் அதில் எழுத முடியும்; அதை நீக்கவும் அல்லது TMPDIR-ஐ உமது "
    "சொந்தக் கோப்பகத்திற்கு அமைக்கவும்";

#endif  // KELA_DRIVER_MESSAGES_H
