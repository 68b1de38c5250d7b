// Translated programs at run time: what only running them shows.
#include <gtest/gtest.h>

#include <string>

#include "translation_fixture.h"

namespace {

// Operands, arguments and printed values are evaluated from left to right,
// whatever C++ would choose for the call they end up in.
TEST(TranslationRuntime, EvaluatesLeftToRight) {
    const std::string source =
        "வரிசை = []\n"
        "செயல் பதி(x):\n"
        "    வரிசை.சேர்(x)\n"
        "    திரும்பு x\n"
        "செயல் இரண்டு(a, b):\n"
        "    திரும்பு a\n"
        "கட்டமைப்பு இணை_:\n"
        "    செயல் துவக்கம்(தான், a, b):\n"
        "        விடு\n"
        "அ = பதி(1) கூட்டு பதி(2)\n"
        "ஆ = இரண்டு(பதி(3), பதி(4))\n"
        "அச்சிடு பதி(5), பதி(6)\n"
        "இ = பிளவு(பதி(\"7\"), பதி(\",\"))\n"
        "ஈ = இணை_(பதி(8), பதி(9))\n"
        "உ = [10, 11][பதி(0)] சமம் பதி(10)\n"
        "அச்சிடு வரிசை\n";
    const ProgramRun run = runTranslated(source);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out, "56\n[1, 2, 3, 4, 5, 6, 7, ,, 8, 9, 0, 10]\n");
}

// A for-each walks the collection as it was when the loop began; function
// locals are per call, also for nested functions that captured them; an
// error after a call returns names the calling line.
TEST(TranslationRuntime, LoopsLocalsAndLines) {
    const std::string source =
        "பட்டியல் = [1, 2]\n"
        "ஒவ்வொன்றாக x இல் பட்டியல்:\n"
        "    பட்டியல்.சேர்(x)\n"
        "    நீக்கு(பட்டியல், x)\n"
        "அச்சிடு பட்டியல்\n"
        "செயல் எண்ணி(n):\n"
        "    மொத்தம் = n\n"
        "    செயல் காட்டு():\n"
        "        திரும்பு மொத்தம்\n"
        "    எனில் n பெரிது 0:\n"
        "        எண்ணி(n கழி 1)\n"
        "    திரும்பு காட்டு()\n"
        "அச்சிடு எண்ணி(3), \" \", மொத்தம்\n"
        "செயல் சுழி_தா():\n"
        "    அ = 1\n"
        "    திரும்பு 0\n"
        "அச்சிடு 1 வகு சுழி_தா()\n";
    const ProgramRun run = runTranslated(source);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out.substr(0, run.out.find("\n\n")), "[1, 2]\n3 [தெரியாத வகை]");
    const RuntimeBox box = parseRuntimeBox(run.out);
    ASSERT_TRUE(box.found) << run.out;
    EXPECT_EQ(box.code, "கெல-301");
    EXPECT_EQ(box.line, 17);
}

// What a program prints, and the errors it stops with, do not depend on how
// a local is held.
TEST(TranslationRuntime, LocalsInTheirOwnTypeComputeAsValuesDo) {
    const std::string source =
        "செயல் f(p):\n"
        "    x = 0.5\n"
        "    n = 3\n"
        "    ஒவ்வொன்றாக i இல் வரம்பு(3):\n"
        "        x = x பெருக்கு p கழி i வகு 4.0\n"
        "        n = n பெருக்கு n மீதி 1000 கூட்டு i\n"
        "    அச்சிடு x, \" \", n, \" \", என்னவகை(x), \" \", x வகு 0.25, \" \", [n, x]\n"
        "    திரும்பு n\n"
        "f(2)\n"
        "f(1.5)\n"
        "அச்சிடு f(2) கூட்டு 1\n"
        "முயற்சி:\n"
        "    f(\"அ\")\n"
        "பிடி (பிழை):\n"
        "    அச்சிடு \"பிடிபட்டது \", பிழை\n";
    const ProgramRun run = runTranslated(source);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out,
              "3.000000 726 தசம_எண் 12.000000 [726, 3.000000]\n"
              "0.812500 726 தசம_எண் 3.250000 [726, 0.812500]\n"
              "3.000000 726 தசம_எண் 12.000000 [726, 3.000000]\n"
              "727\n"
              "பிடிபட்டது bad any_cast\n");
}

}  // namespace
