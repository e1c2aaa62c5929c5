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

}  // namespace
