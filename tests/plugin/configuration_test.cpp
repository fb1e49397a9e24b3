/*
 * Checks two things: how parseDecimalInt32 converts text, and how loadConfiguration fills
 * configState from the config file written into a scratch directory. The fixture resets module
 * state before each test, so configState starts the same in every test. The loading cases show
 * four rules. toggleKey is taken only from a section named exactly RandomConfiguration, and the
 * last value read wins. A missing or unreadable file keeps both the code and the previous
 * document. A readable file replaces the document but keeps the code when it gives no usable
 * value.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "config/configuration.h"
#include "config/ini_reader.h"
#include "module/linked_plugin.h"
#include "tests/support/plugin_fixture.h"

namespace {

// The table shows the rules. An optional single sign, then digits, and conversion stops at the
// first non-digit, so "113 ; F2" gives 113 and "0x71" gives 0. Leading zeros are allowed. Anything
// outside int32 gives no value: "2147483648" is one past INT32_MAX and fails, while "-2147483648"
// is exactly INT32_MIN and passes. Text with no digit, or with a blank before the digits, also
// gives no value.
TEST(ParseDecimalInt32, ConvertsLeadingDecimalNumbers) {
  const struct {
    const char* text;
    std::optional<int32_t> value;
  } cases[] = {
      {"114", 114},
      {"+65", 65},
      {"0113", 113},
      {"113 ; F2", 113},
      {"0x71", 0},
      {"-5", -5},
      {"300", 300},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"000000000000000000000114", 114},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"F2", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"+ 5", std::nullopt},
      {"+-5", std::nullopt},
      {" 5", std::nullopt},
  };
  for (const auto& c : cases) {
    // The text is streamed so a failure names the case that broke.
    EXPECT_EQ(parseDecimalInt32(c.text), c.value) << "text: '" << c.text << "'";
  }
}

class LoadConfigurationTest : public ::testing::Test {
 protected:
  void SetUp() override { resetModuleState(); }
  ScratchDirectory scratch;
};

// Later lines win, even when the section is reopened after another one (116). Blanks, tabs and
// carriage returns around names and values are ignored. A key outside the section, a mismatch in
// letter case, or a leading byte-order mark leaves the default in place.
TEST_F(LoadConfigurationTest, TakesTheToggleKeyFromTheFile) {
  const struct {
    const char* file;
    int32_t toggleKey;
  } cases[] = {
      {"; toggle key, 113 is F2\n[RandomConfiguration]\ntoggleKey = 114\n", 114},
      {"[RandomConfiguration]\ntoggleKey=114", 114},
      {"[RandomConfiguration]\r\n \t toggleKey\t=\t114 \r\n", 114},
      {"[RandomConfiguration]\ntoggleKey = 114\ntoggleKey = 115\n", 115},
      {"[RandomConfiguration]\ntoggleKey=114\n[Other]\ntoggleKey=1\n[RandomConfiguration]\n"
       "toggleKey=116\n",
       116},
      {"toggleKey=114\n[RandomConfiguration]\ntoggleKey=117\n", 117},
      {"[ RandomConfiguration ]\n toggleKey = 118\n", 118},
      // Unusable: the key keeps its value. What a value converts to, or that it
      // does not, is the number table's (ParseDecimalInt32 above).
      {"[RandomConfiguration]\ntoggleKey = F2\n", kDefaultToggleKey},
      {"[RandomConfiguration]\notherKey = 5\n", kDefaultToggleKey},
      {"toggleKey = 114\n", kDefaultToggleKey},
      {"toggleKey=114\n[Other]\n", kDefaultToggleKey},
      {"[randomconfiguration]\ntoggleKey = 114\n", kDefaultToggleKey},
      {"[RandomConfiguration]\ntogglekey = 114\n", kDefaultToggleKey},
      {"\xef\xbb\xbf[RandomConfiguration]\ntoggleKey = 114\n", kDefaultToggleKey},
      {"", kDefaultToggleKey},
  };
  for (const auto& c : cases) {
    // Reset before every case, because an unusable file leaves the code untouched; without this,
    // the previous case's value would carry into the next comparison.
    configState.toggleKeyCode = kDefaultToggleKey;
    scratch.writeConfig(c.file);
    loadConfiguration();
    EXPECT_EQ(configState.toggleKeyCode, c.toggleKey) << "file:\n" << c.file;
  }
}

// The first load finds no file. After one good reading, the file is deleted and read again: the
// code and the [Extra] section must both survive, so a failed open clears nothing.
TEST_F(LoadConfigurationTest, MissingFileChangesNothing) {
  loadConfiguration();
  EXPECT_EQ(configState.toggleKeyCode, kDefaultToggleKey);
  EXPECT_TRUE(configState.configDocument.sections().empty());

  scratch.writeConfig("[RandomConfiguration]\ntoggleKey = 120\n[Extra]\nk = v\n");
  loadConfiguration();
  ASSERT_EQ(configState.toggleKeyCode, 120);
  std::filesystem::remove(scratch.path() / "Randomizer_Config.ini");
  loadConfiguration();
  EXPECT_EQ(configState.toggleKeyCode, 120) << "the last reading stands";
  EXPECT_EQ(configState.configDocument.getSection("Extra").getValue("k"), "v");
}

// A readable file clears the document before filling it, so [Old] disappears. The toggle code is
// separate and keeps 120 when the new file has no value.
TEST_F(LoadConfigurationTest, EachLoadingStartsFromAnEmptyDocument) {
  scratch.writeConfig("[Old]\nk = 1\n[RandomConfiguration]\ntoggleKey = 120\n");
  loadConfiguration();
  scratch.writeConfig("[New]\nk = 2\n");
  loadConfiguration();
  EXPECT_EQ(configState.toggleKeyCode, 120) << "no value this time: the code stays";
  ASSERT_EQ(configState.configDocument.sections().size(), 1u);
  EXPECT_EQ(configState.configDocument.sections()[0].first, "New");
}

// Files a player might end up with, by accident or by a broken tool: none
// crashes the game, and none sets a key.
TEST_F(LoadConfigurationTest, UnusableFilesLeaveTheKeyAsItWas) {
  // The same path that writeConfig writes, so each case can put something other than a regular
  // file there.
  const auto file = scratch.path() / "Randomizer_Config.ini";
  constexpr size_t kMiB = 1u << 20;
  constexpr size_t kRandomBytes = 100 * kMiB;
  constexpr size_t kLongLine = 10 * kMiB;
  // For example, inMiB(kLongLine) gives "10 MiB", which is used to name the cases.
  const auto inMiB = [](size_t bytes) { return std::to_string(bytes / kMiB) + " MiB"; };
  const struct {
    std::string what;
    std::function<void()> make;
  } cases[] = {
      {"a directory named like the file", [&] { std::filesystem::create_directory(file); }},
      {"a link to nothing", [&] { std::filesystem::create_symlink("missing.ini", file); }},
      {"a link to itself", [&] { std::filesystem::create_symlink("Randomizer_Config.ini", file); }},
      {inMiB(kRandomBytes) + " of random bytes",
       [&] {
         std::string bytes(kRandomBytes, '\0');
         std::mt19937_64 random(42);
         // A fixed seed gives the same bytes on every run. 100 MiB is a multiple of 8, so every
         // byte is overwritten.
         for (size_t i = 0; i + 8 <= bytes.size(); i += 8) {
           const uint64_t word = random();
           std::memcpy(&bytes[i], &word, 8);
         }
         scratch.writeConfig(bytes);
       }},
      {"only zero bytes", [&] { scratch.writeConfig(std::string(1u << 20, '\0')); }},
      {"only carriage returns", [&] { scratch.writeConfig(std::string(1u << 20, '\r')); }},
      {"a " + inMiB(kLongLine) + " line",
       [&] { scratch.writeConfig(std::string(kLongLine, 'x')); }},
      {"a " + inMiB(kLongLine) + " number",
       [&] {
         scratch.writeConfig("[RandomConfiguration]\ntoggleKey = " + std::string(kLongLine, '9'));
       }},
  };
  for (const auto& c : cases) {
    std::printf("unusable: %s\n", c.what.c_str());  // the cases tests/README.md lists
    // Clears whatever the previous case left, including a directory or a link, before make()
    // creates its own file.
    std::filesystem::remove_all(file);
    c.make();
    configState.toggleKeyCode = kDefaultToggleKey;
    loadConfiguration();
    EXPECT_EQ(configState.toggleKeyCode, kDefaultToggleKey) << c.what;
  }
  if (geteuid() != 0) {  // root reads whatever the permissions say
    std::filesystem::remove_all(file);
    scratch.writeConfig("[RandomConfiguration]\ntoggleKey = 114\n");
    // With no permissions the open fails for any user but root, which is why root skips this case.
    std::filesystem::permissions(file, std::filesystem::perms::none);
    loadConfiguration();
    EXPECT_EQ(configState.toggleKeyCode, kDefaultToggleKey) << "a file that cannot be read";
  }
}

}  // namespace
