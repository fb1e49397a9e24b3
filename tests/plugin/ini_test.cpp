/*
 * Tests the INI pieces from the inside out: trimming, the classification of single lines,
 * splitting bytes into lines, building an IniDocument with fillDocumentFromBytes, and reading the
 * file with IniReader. A simple reader in reference_ini.h is the yardstick. Lines go through both
 * readers, and documentOf checks that they build the same shape, so every document case also tests
 * the reference. IniReader writes into configState.configDocument, and the fixture resets that
 * state before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ini.h"
#include "config/ini_reader.h"
#include "module/linked_plugin.h"
#include "tests/support/plugin_fixture.h"
#include "tests/support/reference_ini.h"

namespace {

using Lines = std::vector<std::string>;
using Entries = std::vector<std::pair<std::string, std::string>>;

// Only the six ASCII blanks count, and only at the ends. Bytes are compared raw, so 0xA0 and an
// embedded zero byte stay.
TEST(TrimWhitespace, RemovesTheSixBlanksAtBothEndsOnly) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {" \t\n\r\f\v", ""},
      {"  a b  ", "a b"},
      {"\ta\tb\t", "a\tb"},
      {"\xa0x\xa0", "\xa0x\xa0"},  // not a blank: bytes are not decoded
      {std::string("\0x", 2), std::string("\0x", 2)},
  };
  for (const auto& c : cases) {
    std::string text = c.in;
    trimWhitespace(text);
    EXPECT_EQ(text, c.out) << "input: " << testing::PrintToString(c.in);
  }
}

using reference::LineKind;

struct LineCase {
  std::string line;
  LineKind kind;
  std::string key;
  std::string value;
};

// What the plug-in's reader makes of one line, seen through a document: a
// header opens a section after [Before], a key line adds an entry to
// [Before], and any other line changes nothing (kind Invalid here).
LineCase pluginReads(const std::string& line) {
  // The [Before] header comes first, so a header line shows up as a second section and a key line
  // as the first entry of [Before].
  IniDocument document;
  std::string bytes = "[Before]\n" + line + "\n";
  fillDocumentFromBytes(document, bytes);
  const auto& sections = document.sections();
  if (sections.size() == 2) {
    return {line, LineKind::SectionHeader, sections[1].first, ""};
  }
  const auto& entries = sections[0].second.entries();
  if (!entries.empty()) {
    return {line, LineKind::KeyValue, entries[0].first, entries[0].second};
  }
  return {line, LineKind::Invalid, "", ""};
}

// Each line through the reference reader and through the plug-in's.
TEST(ParseLine, ClassifiesAndSplitsEachKindOfLine) {
  // Notes on the cases. '#' is not a comment marker, and ';' starts a comment only at the front of
  // a line, so inside a value it is kept. For a line opening with '[', a ';' cuts the line before
  // the closing bracket is looked for: "[Sec ; note]" is invalid, while "[Sec] ; note" is a
  // header. The last ']' closes the name ("[a]b]" gives "a]b"). A line with '[' but no ']' falls
  // back to key = value. A backslash before '=' keeps that '=' in the key and is removed there; in
  // a value it stays. A backslash does not escape another backslash.
  const LineCase cases[] = {
      {"", LineKind::Empty, "", ""},
      {" \t ", LineKind::Empty, "", ""},
      {"   ; note", LineKind::Comment, "", ""},
      {";", LineKind::Comment, "", ""},
      {"# note", LineKind::Invalid, "", ""},
      {"#a=b", LineKind::KeyValue, "#a", "b"},
      {"key = value ; note", LineKind::KeyValue, "key", "value ; note"},
      {"[Sec]", LineKind::SectionHeader, "Sec", ""},
      {"[ Sec ] trailing text", LineKind::SectionHeader, "Sec", ""},
      {"[a]b]", LineKind::SectionHeader, "a]b", ""},
      {"[Sec] ; note", LineKind::SectionHeader, "Sec", ""},
      {"[Sec ; note]", LineKind::Invalid, "", ""},
      {"[Sec ; x=y]", LineKind::Invalid, "", ""},  // the cut drops the '=' too
      {"[]", LineKind::SectionHeader, "", ""},
      {"[   ]", LineKind::SectionHeader, "", ""},
      {"[abc", LineKind::Invalid, "", ""},
      {"[a=b", LineKind::KeyValue, "[a", "b"},
      {"[a]=b", LineKind::SectionHeader, "a", ""},
      {"a\\=b = c", LineKind::KeyValue, "a=b", "c"},
      {"a\\=b", LineKind::Invalid, "", ""},
      {"k = v\\=w", LineKind::KeyValue, "k", "v\\=w"},
      {"a\\\\=b", LineKind::Invalid, "", ""},  // backslash, backslash-equals: still escaped
      {"a\\==b", LineKind::KeyValue, "a=", "b"},
      {"x\\=\\=y=1", LineKind::KeyValue, "x==y", "1"},
      {"=v", LineKind::KeyValue, "", "v"},
      {"k=", LineKind::KeyValue, "k", ""},
      {"k = a = b", LineKind::KeyValue, "k", "a = b"},
      {"\t toggleKey \t=\t 114 \t", LineKind::KeyValue, "toggleKey", "114"},
      {"k = \"quoted\"", LineKind::KeyValue, "k", "\"quoted\""},
      {"\xef\xbb\xbf[RandomConfiguration]", LineKind::Invalid, "", ""},
      {"\xc3\xa9t\xc3\xa9=\xe2\x82\xac", LineKind::KeyValue, "\xc3\xa9t\xc3\xa9", "\xe2\x82\xac"},
  };
  for (const LineCase& c : cases) {
    // Filled with stale text to prove parseLine overwrites the key and the value for every kind,
    // including empty lines and comments.
    reference::ParsedLine parsed{"stale key", "stale value"};
    EXPECT_EQ(reference::parseLine(c.line, parsed), c.kind) << "reference, line: " << c.line;
    EXPECT_EQ(parsed.key, c.key) << "reference, line: " << c.line;
    EXPECT_EQ(parsed.value, c.value) << "reference, line: " << c.line;

    const LineCase plugin = pluginReads(c.line);
    // The plug-in's document cannot tell empty, comment and invalid lines apart, so those three
    // are compared as Invalid.
    const bool counts = c.kind == LineKind::SectionHeader || c.kind == LineKind::KeyValue;
    EXPECT_EQ(plugin.kind, counts ? c.kind : LineKind::Invalid) << "plug-in, line: " << c.line;
    EXPECT_EQ(plugin.key, c.key) << "plug-in, line: " << c.line;
    EXPECT_EQ(plugin.value, c.value) << "plug-in, line: " << c.line;
  }
}

// The reference reader's lines; the plug-in's reader drops the same bytes
// (FillDocument below, and the configuration fuzzer).
TEST(SplitLines, BreaksAtLineFeedsAndDropsCarriageReturnsAndZeros) {
  // Each line feed ends a line, so n feeds give n + 1 lines: "\n" gives two empty lines. Carriage
  // returns and zero bytes are removed anywhere. Empty input gives no lines, but three zero bytes
  // give one empty line, so the removal happens only after the input is known to be non-empty.
  const struct {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"\n", {"", ""}},
      {"a", {"a"}},
      {"a\nb", {"a", "b"}},
      {"a\nb\n", {"a", "b", ""}},
      {"a\r\nb\r\n", {"a", "b", ""}},
      {"a\rb\rc", {"abc"}},
      {std::string("k\0e\0y=1\n\0", 9), {"key=1", ""}},
      {std::string(3, '\0'), {""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(reference::splitLines(c.bytes), c.lines)
        << "bytes: " << testing::PrintToString(c.bytes);
  }
}

// One section name and its entries in order, with a defaulted == so whole documents can be
// compared with EXPECT_EQ.
struct Shape {
  std::string name;
  Entries entries;
  bool operator==(const Shape&) const = default;
};

// googletest finds this PrintTo by argument-dependent lookup, so a failure prints sections as
// [name] key=value instead of raw bytes.
void PrintTo(const Shape& shape, std::ostream* out) {
  *out << "[" << shape.name << "]";
  for (const auto& [key, value] : shape.entries) {
    *out << " " << testing::PrintToString(key) << "=" << testing::PrintToString(value);
  }
}

std::vector<Shape> shapeOf(const IniDocument& document) {
  std::vector<Shape> shape;
  for (const auto& [name, section] : document.sections()) {
    shape.push_back({name, section.entries()});
  }
  return shape;
}

std::vector<Shape> shapeOf(const reference::Document& document) {
  std::vector<Shape> shape;
  for (const auto& [name, entries] : document) {
    shape.push_back({name, entries});
  }
  return shape;
}

// The plug-in's document of the lines, joined by line feeds; the reference
// reader must make the same.
IniDocument documentOf(const Lines& lines) {
  // The lines are joined with no trailing feed, so the last line is not followed by an extra empty
  // one.
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += (bytes.empty() ? "" : "\n") + line;
  }
  IniDocument document;
  std::string buffer = bytes;  // the plug-in's reader changes it
  fillDocumentFromBytes(document, buffer);
  EXPECT_TRUE(document.indexesAgree());
  EXPECT_EQ(shapeOf(document), shapeOf(reference::readDocument(reference::splitLines(bytes))))
      << "the two readers differ";
  return document;
}

// Sections and keys keep the place where they first appeared. A reopened section merges into its
// first place, and a repeated key keeps its slot but takes the last value. An invalid bracket line
// does not end the current section, so k=v still lands in [A].
TEST(FillDocument, BuildsSectionsAndEntriesInOrderOfFirstAppearance) {
  const struct {
    const char* what;
    Lines lines;
    std::vector<Shape> shape;
  } cases[] = {
      {"keys before the first header are dropped", {"k=1", "[S]", "a=2"}, {{"S", {{"a", "2"}}}}},
      {"a header alone makes an empty section", {"[Empty]"}, {{"Empty", {}}}},
      {"a repeated key keeps its place and takes the last value",
       {"[S]", "a=1", "b=2", "a=3"},
       {{"S", {{"a", "3"}, {"b", "2"}}}}},
      {"a repeated section gathers both parts at its first place",
       {"[A]", "x=1", "[B]", "y=2", "[ A ]", "z=3"},
       {{"A", {{"x", "1"}, {"z", "3"}}}, {"B", {{"y", "2"}}}}},
      {"an invalid bracket line keeps the current section",
       {"[A]", "[B ; comment]", "k=v", "[C"},
       {{"A", {{"k", "v"}}}}},
      {"names are case-sensitive",
       {"[S]", "Key=1", "[s]", "key=2"},
       {{"S", {{"Key", "1"}}}, {"s", {{"key", "2"}}}}},
      {"a byte-order mark hides the first header",
       {"\xef\xbb\xbf[RandomConfiguration]", "toggleKey=114"},
       {}},
      {"carriage returns and zero bytes are dropped",
       {"[S]\r", std::string("k\0ey = 1\r", 9)},
       {{"S", {{"key", "1"}}}}},
      {"comments, blanks and junk change nothing",
       {"; c", "", "[S]", "junk", "  ;k=1", "k=2"},
       {{"S", {{"k", "2"}}}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shapeOf(documentOf(c.lines)), c.shape) << c.what;
  }
}

// Lookups trim the name they are given but match letter case. A missing section or key gives an
// empty string, and the final shape check shows that the lookups added nothing.
TEST(IniDocument, LookupsTrimButMatchCaseAndNeverAdd) {
  IniDocument document = documentOf({"[Sec]", "key = v"});
  EXPECT_EQ(document.getSection(" Sec ").getValue("\tkey "), "v");
  EXPECT_EQ(document.getSection("sec").entries().size(), 0u);
  EXPECT_EQ(document.getSection("Sec").getValue("KEY"), "");
  EXPECT_EQ(document.getSection("Other").getValue("key"), "");
  EXPECT_EQ(shapeOf(document), (std::vector<Shape>{{"Sec", {{"key", "v"}}}}));
}

// getSection hands back a copy, so changes to it leave the document alone. value() on a missing
// key adds it at the end. After clear(), section() starts a new document from nothing.
TEST(IniDocument, SectionCopiesAreIndependentAndClearEmptiesAll) {
  IniDocument document = documentOf({"[S]", "a=1", "b=2"});
  IniSection copy = document.getSection("S");
  copy.value("a") = "changed";
  copy.value("c") = "new";
  EXPECT_EQ(document.getSection("S").getValue("a"), "1");
  EXPECT_EQ(document.getSection("S").entries().size(), 2u);
  EXPECT_EQ(copy.entries(), (Entries{{"a", "changed"}, {"b", "2"}, {"c", "new"}}));

  document.clear();
  EXPECT_TRUE(document.sections().empty());
  EXPECT_EQ(document.getSection("S").getValue("a"), "");
  document.section("T").value("x") = "1";  // positions restart at 0 after clear
  EXPECT_EQ(shapeOf(document), (std::vector<Shape>{{"T", {{"x", "1"}}}}));
}

class IniReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { resetModuleState(); }
  ScratchDirectory scratch;
};

// The carriage returns and the blank line change nothing, and [T] is kept even though it ends the
// file without a feed. An empty file still parses successfully, giving no sections.
TEST_F(IniReaderTest, ReadsTheWholeFileAndClosesIt) {
  scratch.writeConfig("[S]\r\nk = 1\r\n\r\n[T]");
  IniReader reader;
  EXPECT_TRUE(reader.parse());
  EXPECT_FALSE(reader.isOpen()) << "the file is closed right after reading";
  EXPECT_EQ(shapeOf(configState.configDocument),
            (std::vector<Shape>{{"S", {{"k", "1"}}}, {"T", {}}}));

  configState.configDocument.clear();
  scratch.writeConfig("");
  EXPECT_TRUE(IniReader().parse());
  EXPECT_TRUE(configState.configDocument.sections().empty());
}

// Both files must give two sections with the same entries, so carriage returns leave no trace in
// names or values.
TEST_F(IniReaderTest, CrLfAndLfFilesGiveTheSameDocument) {
  scratch.writeConfig("[S]\r\na=1\r\n[T]\r\nb=2\r\n");
  ASSERT_TRUE(IniReader().parse());
  const std::vector<Shape> fromCrLf = shapeOf(configState.configDocument);
  configState.configDocument.clear();
  scratch.writeConfig("[S]\na=1\n[T]\nb=2\n");
  ASSERT_TRUE(IniReader().parse());
  EXPECT_EQ(shapeOf(configState.configDocument), fromCrLf);
  EXPECT_EQ(fromCrLf.size(), 2u);
}

// With no file, parse() fails and the document keeps the entry set before the call;
// loadConfiguration relies on this for its missing-file case.
TEST_F(IniReaderTest, MissingFileParsesNothingAndKeepsTheDocument) {
  configState.configDocument.section("Kept").value("k") = "v";
  IniReader reader;
  EXPECT_FALSE(reader.isOpen());
  EXPECT_FALSE(reader.parse());
  EXPECT_EQ(configState.configDocument.getSection("Kept").getValue("k"), "v");
}

}  // namespace
