#include <gtest/gtest.h>

#include <string>

#include "embedded.hpp"

namespace qv::data {
std::span<const EmbeddedFile> test_fixture_files();
}

namespace {

using qv::data::find_embedded;
using qv::data::test_fixture_files;

TEST(Embedded, FilesKeepTheirExactBytes) {
  auto hello = find_embedded(test_fixture_files(), "hello.txt");
  ASSERT_TRUE(hello.has_value());
  EXPECT_EQ(*hello, "hello, embedded world\n");

  // Every byte value, embedded NULs included, survives; the size is not cut at the first NUL.
  auto bytes = find_embedded(test_fixture_files(), "bytes.bin");
  ASSERT_TRUE(bytes.has_value());
  ASSERT_EQ(bytes->size(), 256u * 3 + 5);
  for (std::size_t i = 0; i < 256 * 3; ++i) {
    ASSERT_EQ(static_cast<unsigned char>((*bytes)[i]), i % 256) << "at " << i;
  }
  EXPECT_EQ(bytes->substr(256 * 3), std::string("\0tail", 5));
}

TEST(Embedded, UnknownNameFindsNothing) {
  EXPECT_FALSE(find_embedded(test_fixture_files(), "missing.json").has_value());
  EXPECT_FALSE(find_embedded(test_fixture_files(), "").has_value());
  EXPECT_EQ(test_fixture_files().size(), 2u);
}

TEST(Embedded, ProgramDocumentsHaveNamesAndBytes) {
  for (const auto& file : qv::data::embedded_files()) {
    EXPECT_FALSE(file.name.empty());
    EXPECT_EQ(qv::data::embedded_document(file.name), file.bytes);
  }
}

// The program is handed on as one file: the notices of the parts linked into it go inside, with
// Dear ImGui's MIT notice, which asks to travel with every copy.
TEST(Embedded, ProgramCarriesTheThirdPartyNotices) {
  const auto notices = qv::data::embedded_document("THIRD-PARTY-NOTICES.md");
  ASSERT_TRUE(notices.has_value());
  for (const char* part : {"Dear ImGui", "Copyright (c) 2014-2021 Omar Cornut", "GLFW", "cairo", "pixman", "FreeType",
                           "expat", "libpng", "zlib", "GMP", "MPFR", "PCRE2", "ICU", "stb"}) {
    EXPECT_NE(notices->find(part), std::string_view::npos) << part;
  }
  // The GNU licences the notices name go with them.
  for (const auto& [file, title] : {std::pair{"LGPL-2.1", "Version 2.1, February 1999"},
                                    std::pair{"LGPL-3", "Version 3, 29 June 2007"}, std::pair{"GPL-3", "Version 3, 29 June 2007"}}) {
    const auto text = qv::data::embedded_document(file);
    ASSERT_TRUE(text.has_value()) << file;
    EXPECT_NE(text->find(title), std::string_view::npos) << file;
  }
}

}  // namespace
