// Translating whole programs of the language in tests: source text in, the
// translation unit, the generator's error box or exception, or the output of
// the built program out.
#ifndef KELA_TEST_TRANSLATION_FIXTURE_H
#define KELA_TEST_TRANSLATION_FIXTURE_H

#include <string>
#include <vector>

#include "child_process.h"
#include "generator/generator.h"
#include "pages/page_facts.h"
#include "prelude_harness.h"

// The translation unit of `source`, and its page facts into `facts` when
// given; a catalogue exception propagates.
std::string translate(const std::string& source, PageFacts* facts = nullptr);

// The warnings of the translation of `source`, by line.
std::vector<BuildWarning> translationWarnings(const std::string& source);

// The box that translation ends with (in a child process), or found = false.
BoxReport translationBox(const std::string& source);

// The text of the catalogue exception that translation raises, or "".
std::string translationException(const std::string& source);

// Builds the translated program and runs it with `input`.
ProgramRun runTranslated(const std::string& source, const std::string& input = "");

#endif  // KELA_TEST_TRANSLATION_FIXTURE_H
