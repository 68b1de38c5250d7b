// Every text the driver shows on the console, in the exact bytes the users
// know; kept together so that a wording is changed in one place.
#ifndef KELA_DRIVER_MESSAGES_H
#define KELA_DRIVER_MESSAGES_H

#include <string>

inline const std::string kDefaultSourceFile = "முதன்மை.உல்வெ";
inline const std::string kUsageLines = "பிழை: இயலவில்லை! \nபயன்பாடு: ./கெல <கோப்புப்பெயர்.உல்வெ>\nஅல்லது 'முதன்மை.உல்வெ' என்ற கோப்பை உருவாக்கவும்.\n";
inline const std::string kDefaultFileInfo = "ℹ️ கோப்புப் பெயர் தரப்படவில்லை. தானாகவே 'முதன்மை.உல்வெ' எடுக்கப்படுகிறது...\n";
inline const std::string kNoSourceFile = "பிழை: செல்லாத கோப்பு அல்லது கோப்பு இல்லை! ❌\n";
inline const std::string kCannotOpenBefore = "பிழை: '";
inline const std::string kCannotOpenAfter = "' என்ற கோப்பை திறக்க முடியவில்லை!";
inline const std::string kLexerFailed = "\033[1;31m🚨 (சொல் பகுப்பாய்வு): உமது zிazில் ஏதோ பிழை உள்ளது. சரிபார்க்கவும்!\033[0m\n";
inline const std::string kParserFailed = "\033[1;31m🚨 (இலக்கணப் பகுப்பாய்வு): zிazின் கட்டமைப்பில் பிழை உள்ளது!\033[0m\n";
inline const std::string kGeneratorFailed = "\033[1;31m🚨 (குறியீடு உருவாக்கம்): குறியீட்டை உருவாக்குவதில் சிக்கல்!\033[0m\n";
inline const std::string kCannotWriteBefore = "Error: ";
inline const std::string kCannotWriteAfter = " என்ற கோப்பை உருவாக்க முடியவில்லை!";
inline const std::string kNativeChangeLine = "\n🔄 மாற்றம் கண்டறியப்பட்டது! புதுப்பிக்கப்படுகிறது...";
inline const std::string kWatchLexerPrefix = "லெக்சர் பிழை: ";
inline const std::string kWatchParserPrefix = "பார்சர் பிழை: ";
inline const std::string kWatchGeneratorPrefix = "ஜெனரேட்டர் பிழை: ";
inline const std::string kCompileLineStart = "✨ கெல்மொராத் -> ";
inline const std::string kCompileLineEnd = " தொகுக்கப்படுகிறது...";
inline const std::string kObjectFileLine = "⚙️ சிஸ்டம் ஆப்ஜெக்ட் ஃபைல் புதிதாக உருவாக்கப்படுகிறது...\n";
inline const std::string kCompileFailed = "\033[1;31mபிழை: தொகுப்பதில் சிக்கல்! உன்னோட கோடை ஒருவாட்டி பாரு மச்சி.\033[0m";
// The native program in the cache folder; the compiler writes an ASCII
// temporary name and the build renames it to this one.
inline const std::string kExecutableName = "zிaz்_செயலி";

// Until web programs can be built, asking for one ends the run with this line.
inline const std::string kWebTargetUnavailable =
    "பிழை: வலைத்தள (--வலை) உருவாக்கம் இந்தப் பதிப்பில் இன்னும் இல்லை; கன்சோல் நிரல்கள் மட்டுமே தொகுக்கப்படும்.\n";

// The system's temporary folder is unusable (TMPDIR names no folder, or the
// cache folder cannot be made in it).
inline const std::string kCacheFolderBefore = "பிழை: தற்காலிகக் கோப்பகம் '";
inline const std::string kCacheFolderAfter = "' பயன்படுத்த முடியவில்லை: ";

#endif  // KELA_DRIVER_MESSAGES_H
