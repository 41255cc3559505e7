// The component list's rich text file: what we write reads back; foreign and damaged files.
#include "lists/core/Rtf.h"

#include <gtest/gtest.h>

namespace torvi {
namespace {

// Paragraphs with braces, a backslash, non-ASCII characters, an empty line and control characters
// must come back as the same lines.
TEST(Rtf, WhatWeWriteReadsBack) {
    const std::vector<TRtfAbsatz> absaetze = {
        {"Stückliste", true, 0, 0},
        {" ", false, 1000, 800},
        {"R1\t= 10k {a} \\b", false, 1000, 800},
        {"C1,C2\t= 2 x 100n € ☃", false, 1600, 1400},
        {"", false, 0, 0},
        {"T1\t= BC547", false, 1000, 800},
        // Control characters a foreign file brought.
        {QString::fromLatin1("a\0b\rc\nd\x1f", 9), false, 0, 0}};
    const QByteArray rtf = RtfSchreiben(absaetze);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    // Every byte written is ASCII, so the non-ASCII characters must have been written as escapes.
    for (char c : rtf) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
    const TRtfGelesen g = RtfLesen(rtf);
    ASSERT_TRUE(g.fehler.isEmpty()) << g.fehler.toStdString();
    QStringList erwartet;
    for (const auto& a : absaetze) erwartet << a.text;
    EXPECT_EQ(g.zeilen, erwartet);
}

TEST(Rtf, PlainFilesOfWordProcessors) {
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;}{\\*\\generator Riched20;}\r\n"
        "{\\info{\\author x}}\\viewkind4\\uc1\\pard\\f0\\fs16 St\\'fcckliste\\par\r\n"
        "\\pard\\li1000\\tx800 R1\\tab = 10\\u8486?\\par\n"
        "{\\b fett}\\line zweite\\~Zeile\\par\n}";
    const TRtfGelesen g = RtfLesen(rtf);
    ASSERT_TRUE(g.fehler.isEmpty()) << g.fehler.toStdString();
    EXPECT_EQ(g.zeilen, (QStringList{"Stückliste", "R1\t= 10\u2126", "fett", "zweite Zeile"}));
}

TEST(Rtf, DamagedOrHostileFilesGiveAReason) {
    // Each case must give a nonempty error text instead of lines.
    const std::vector<std::pair<const char*, QByteArray>> faelle = {
        {"not rtf", "hello"},
        {"empty", ""},
        {"unclosed group", "{\\rtf1 abc"},
        {"closed too often", "{\\rtf1 abc}}"},
        {"nested too deep", "{\\rtf1 " + QByteArray(kMaxRtfTiefe + 5, '{') + "x" +
                                QByteArray(kMaxRtfTiefe + 5, '}') + "}"},
        {"too large", "{\\rtf1 " + QByteArray(kMaxRtfGroesse, 'a') + "}"},
    };
    for (const auto& [name, bytes] : faelle) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(RtfLesen(bytes).fehler.isEmpty());
    }
}

// Truncated control words and escapes at the very end are read without reading past it.
TEST(Rtf, TruncatedEscapesStayInside) {
    for (const QByteArray& b : {QByteArray("{\\rtf1 a\\"), QByteArray("{\\rtf1 a\\'"),
                                QByteArray("{\\rtf1 a\\'4"), QByteArray("{\\rtf1 \\u-"),
                                QByteArray("{\\rtf1 \\u65"), QByteArray("{\\rtf1 \\uc5\\u65")}) {
        SCOPED_TRACE(b.toStdString());
        (void)RtfLesen(b);
    }
}

} // namespace
} // namespace torvi
