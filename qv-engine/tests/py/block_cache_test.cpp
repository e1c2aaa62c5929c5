// The per-thread caches of released blocks: values made from reused blocks start clean, and values
// released at thread exit after the caches themselves are gone are freed, not cached (the
// sanitizer build reports a leak or a use after free otherwise).
#include <gtest/gtest.h>

#include <thread>

#include "py/methods/methods.hpp"
#include "method_test_values.hpp"
#include "py/py.hpp"
#include "py/values_internal.hpp"

namespace qv {
namespace {

using method_test::I;

TEST(PyBlockCache, ReusedBlocksStartClean) {
  for (int round = 0; round < 3; ++round) {
    // Fill the caches with released lists, tuples, short texts and Fractions of several sizes.
    for (int i = 0; i < 100; ++i) {
      PyValue list = py_list_new({I(i), I(i + 1), py_str_new("abcdefgh"), py_tuple_pair(I(1), I(2))});
      PyValue text = py_str_new(std::string(static_cast<std::size_t>(i % 60), 'x'));
      PyValue third = py_fraction_new(mpq_class(1, 3));
    }
    PyValue pair = py_tuple_pair(I(7), py_str_new("seven"));
    EXPECT_EQ(py_repr(pair), "(7, 'seven')");
    PyValue empty = py_list_new({});
    EXPECT_EQ(py_repr(empty), "[]");
    EXPECT_EQ(py_container_size(empty), 0u);
    // A reused head is neither borrowed nor shared.
    ASSERT_TRUE(py_call_method(empty, "append", std::vector<PyValue>{I(1)}).ok());
    EXPECT_EQ(py_repr(empty), "[1]");
    PyValue copy = empty;
    EXPECT_EQ(copy.block()->strong, 2u);
    EXPECT_EQ(py_repr(py_str_new("")), "''");
    EXPECT_EQ(py_repr(py_str_new(std::string(48, 'y'))), "'" + std::string(48, 'y') + "'");
  }
}

// Item storage left by released containers of every kind and size is reused by the next short
// container of any kind: it must start empty and hold exactly what the new container is given.
TEST(PyBlockCache, ReusedItemStorageStartsEmpty) {
  for (int round = 0; round < 3; ++round) {
    for (std::int64_t n = 0; n <= 12; ++n) {
      std::vector<PyValue> items;
      for (std::int64_t i = 0; i < n; ++i) items.push_back(py_str_new("s" + std::to_string(i)));
      PyValue list = py_list_new(items);
      PyValue tuple = py_tuple_new(items);
      PyValue set = py_set_from_distinct(items);
      PyValue pair = py_tuple_pair(I(n), list);
      for (std::int64_t i = 0; i < n; ++i) ASSERT_TRUE(py_call_method(list, "append", std::vector<PyValue>{I(i)}).ok());
      EXPECT_EQ(py_container_size(list), static_cast<std::size_t>(2 * n));
    }
    const std::string parts = py_repr(py_call_method(py_str_new("a,b,c"), "split", std::vector<PyValue>{py_str_new(",")}).value());
    EXPECT_EQ(parts, "['a', 'b', 'c']");
    PyValue grown = py_list_new({I(1), I(2)});
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(py_call_method(grown, "append", std::vector<PyValue>{I(i)}).ok());
    EXPECT_EQ(py_repr(grown), "[1, 2, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9]");
    PyValue empty_set = py_set_from_distinct({});
    EXPECT_EQ(py_repr(empty_set), "set()");
    EXPECT_EQ(py_repr(py_tuple_pair(I(1), I(2))), "(1, 2)");
    for (std::size_t want : {0, 2, 3, 8, 9}) {
      std::vector<PyValue> storage = py_item_storage(want);
      EXPECT_TRUE(storage.empty());
      EXPECT_GE(storage.capacity(), want);
    }
  }
}

// Heads of released short containers keep their storage: a container made with room in one starts
// empty, unshared and unborrowed, whatever was released before it, including more heads at once
// than the caches hold.
TEST(PyBlockCache, HeadsKeptWithStorageStartClean) {
  for (int round = 0; round < 3; ++round) {
    {
      std::vector<PyValue> many;
      for (std::int64_t i = 0; i < 150; ++i) {
        many.push_back(py_tuple_pair(I(i), py_str_new("p")));
        many.push_back(py_list_new({I(i), I(i), I(i)}));
      }
      PyValue borrowed = py_list_new({I(1)});
      PyReadBorrow reading(borrowed);  // released below while no longer borrowed
    }
    for (PyKind kind : {PyKind::List, PyKind::Tuple, PyKind::Set}) {
      for (std::size_t room = 0; room <= 12; ++room) {
        PyValue made = py_seq_with_room(kind, room);
        EXPECT_TRUE(made.seq().items.empty());
        EXPECT_GE(made.seq().items.capacity(), room);
        EXPECT_EQ(made.block()->strong, 1u);
        for (std::size_t i = 0; i < room; ++i) made.seq().items.push_back(I(static_cast<std::int64_t>(i)));
        EXPECT_EQ(py_container_size(made), room);
        if (kind != PyKind::Tuple) {
          ASSERT_TRUE(py_call_method(made, std::string_view(kind == PyKind::Set ? "add" : "append"), std::vector<PyValue>{I(99)}).ok());
          EXPECT_EQ(py_container_size(made), room + 1);
        }
      }
    }
    PyValue set = py_set_from_distinct({py_str_new("C"), py_str_new("H")});
    PyValue copy = py_call_method(set, "copy", {}).value();
    ASSERT_TRUE(py_call_method(copy, "add", std::vector<PyValue>{py_str_new("O")}).ok());
    EXPECT_EQ(py_repr(set), "{'C', 'H'}");
    EXPECT_EQ(py_repr(copy), "{'C', 'H', 'O'}");
    const PyValue more = py_list_new({py_str_new("N"), py_str_new("H")});
    EXPECT_EQ(py_repr(py_call_method(copy, "union", std::vector<PyValue>{more}).value()), "{'C', 'H', 'O', 'N'}");
    EXPECT_FALSE(py_call_method(set, "copy", std::vector<PyValue>{I(1)}).ok());
  }
}

TEST(PyBlockCache, ValuesReleasedAfterTheCachesAtThreadExit) {
  std::thread worker([] {
    struct Holder {
      PyValue value;
    };
    // Made before the runtime's caches on this thread, so destroyed after them.
    thread_local Holder holder;
    holder.value = py_list_new({py_str_new("short"), py_fraction_new(mpq_class(1, 3)), py_tuple_pair(I(1), I(2)),
                                py_list_new({py_str_new(std::string(100, 'z'))})});
    for (int i = 0; i < 10; ++i) {
      PyValue scratch = py_list_new({py_str_new("abc"), py_fraction_new(mpq_class(2, 5))});
    }
    EXPECT_EQ(py_container_size(holder.value), 4u);
  });
  worker.join();
}

}  // namespace
}  // namespace qv
