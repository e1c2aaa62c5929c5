// Value makers, sharing and release, borrows, function values and cells.
#include <algorithm>

#include "panic/panic.hpp"
#include "num/bignum.hpp"
#include "py/fraction_pool_internal.hpp"
#include "py/numbers_internal.hpp"
#include "py/py.hpp"
#include "py/text_bytes_internal.hpp"
#include "py/values_internal.hpp"

namespace qv {

namespace {

constexpr std::string_view kTypeNames[kPyKindCount] = {
    "NoneType", "bool", "int",  "int",      "float",      "complex",  "Fraction", "str",  "list",
    "tuple",    "dict", "set",  "function", "re.Pattern", "re.Match", "Expr",     "Poly", "mpf",
};

constexpr std::string_view kErrorNames[] = {"Value", "ZeroDivision", "Overflow",    "Type",
                                            "Key",   "Index",        "Unsupported", "Other"};

void free_function_block(PyFunctionBlock* block, const PyFunctionOps* ops) {
  std::size_t align = std::max(ops->env_align, alignof(PyFunctionBlock));
  ::operator delete(block, std::align_val_t(align));
}

// One fewer weak reference to a function block whose environment is already gone.
void release_function_weak(PyFunctionBlock* block, const PyFunctionOps* ops) {
  if (--block->weak == 0) free_function_block(block, ops);
}

void* function_env(PyFunctionBlock* block, const PyFunctionOps* ops) {
  return reinterpret_cast<char*>(block) + py_function_env_offset(std::max(ops->env_align, alignof(PyFunctionBlock)));
}

// Released blocks kept per thread for reuse: Fraction blocks with their digit storage, the heads of
// lists, tuples and sets, and the blocks of short texts. Such values come and go at nearly every
// step of a procedure, and taking a block from a list is much cheaper than the allocator. The
// caches' own destructor runs at thread exit; blocks released after it are freed at once.
constexpr int kBlockCacheSize = 64;

template <class Block>
struct BlockCache {
  Block* blocks[kBlockCacheSize] = {};
  int size = 0;

  Block* take() { return size > 0 ? blocks[--size] : nullptr; }
  bool give(Block* block) {
    if (size == kBlockCacheSize) return false;
    blocks[size++] = block;
    return true;
  }
};

// Every short text gets a str block of the same size.
constexpr std::size_t kShortTextBytes = 48;
struct alignas(PyStrBlock) ShortTextBlock {
  unsigned char bytes[sizeof(PyStrBlock) + kShortTextBytes];
};

// Item storage of released containers kept for the next short container, whatever its kind: room
// for two items (pairs, the most common tuples) or for eight (anything else short). Short storage
// is always made with one of these two capacities, so that it can be reused whole.
constexpr std::size_t kPairCapacity = 2;
constexpr std::size_t kSpareItemCapacity = 8;

struct SpareStorage {
  std::vector<PyValue> pairs[kBlockCacheSize];
  std::vector<PyValue> shorts[kBlockCacheSize];
  int pair_count = 0;
  int short_count = 0;
};

struct BlockCaches {
  BlockCache<PyFractionBlock> fractions;
  // Heads of lists, tuples and sets: without storage, or keeping the empty storage of a released
  // short container (room for kPairCapacity or kSpareItemCapacity items), so that the commonest
  // containers are made and released without moving storage around.
  BlockCache<PySeqBlock> seqs;
  BlockCache<PySeqBlock> pair_seqs;
  BlockCache<PySeqBlock> short_seqs;
  BlockCache<ShortTextBlock> short_texts;
  SpareStorage item_storage;
  ~BlockCaches();
};
constinit thread_local bool block_caches_closed = false;
thread_local BlockCaches block_caches;

BlockCaches::~BlockCaches() {
  block_caches_closed = true;
  while (PyFractionBlock* b = fractions.take()) delete b;
  for (BlockCache<PySeqBlock>* heads : {&seqs, &pair_seqs, &short_seqs}) {
    while (PySeqBlock* b = heads->take()) delete b;
  }
  while (ShortTextBlock* b = short_texts.take()) delete b;
}

// A cached block with fresh counts, or null.
template <class Block>
Block* take_cached(BlockCache<Block> BlockCaches::*cache) {
  if (block_caches_closed) return nullptr;
  Block* block = (block_caches.*cache).take();
  if (block != nullptr) {
    block->strong = 1;
    block->weak = 1;
  }
  return block;
}

PyFractionBlock* take_fraction_block() {
  PyFractionBlock* block = take_cached(&BlockCaches::fractions);
  return block != nullptr ? block : new PyFractionBlock();
}

void give_fraction_block(PyFractionBlock* block) {
  bool small = mpz_size(block->value.get_num_mpz_t()) <= 4 && mpz_size(block->value.get_den_mpz_t()) <= 4;
  if (small && !block_caches_closed && block_caches.fractions.give(block)) return;
  delete block;
}

// Keeps empty storage of one of the two reusable capacities for the next short container that is
// filled outside a head; any other storage stays with `storage`.
void give_spare_storage(std::vector<PyValue>& storage) {
  const std::size_t capacity = storage.capacity();
  if ((capacity != kPairCapacity && capacity != kSpareItemCapacity) || block_caches_closed) return;
  SpareStorage& spare = block_caches.item_storage;
  const bool pair = capacity == kPairCapacity;
  int& count = pair ? spare.pair_count : spare.short_count;
  if (count == kBlockCacheSize) return;
  (pair ? spare.pairs : spare.shorts)[count++] = std::move(storage);
}

// Takes the storage of a cached head that keeps storage of the pair or short capacity into `out`,
// the head going to the heads without storage; false when no such head is cached.
template <bool pair>
bool move_head_storage(std::vector<PyValue>& out) {
  PySeqBlock* head = (pair ? block_caches.pair_seqs : block_caches.short_seqs).take();
  if (head == nullptr) return false;
  out = std::move(head->items);
  if (!block_caches.seqs.give(head)) delete head;
  return true;
}

// A head with no items and no storage.
PySeqBlock* take_seq_block() {
  PySeqBlock* block = take_cached(&BlockCaches::seqs);
  if (block == nullptr) return new PySeqBlock();
  block->borrow = 0;
  return block;
}

// Empty storage for `capacity` items (at most kSpareItemCapacity) into `out`: spare storage when
// there is some, else new storage of one of the two reusable capacities.
void take_short_storage(std::vector<PyValue>& out, std::size_t capacity) {
  const bool pair = capacity <= kPairCapacity;
  if (!block_caches_closed) {
    SpareStorage& spare = block_caches.item_storage;
    int& count = pair ? spare.pair_count : spare.short_count;
    if (count > 0) {
      out = std::move((pair ? spare.pairs : spare.shorts)[--count]);
      return;
    }
  }
  out.reserve(pair ? kPairCapacity : kSpareItemCapacity);
}

// A head with empty storage for `capacity` items (at most kSpareItemCapacity).
PySeqBlock* take_seq_block_with_room(std::size_t capacity) {
  const bool pair = capacity <= kPairCapacity;
  PySeqBlock* block = take_cached(pair ? &BlockCaches::pair_seqs : &BlockCaches::short_seqs);
  if (block != nullptr) {
    block->borrow = 0;
    return block;
  }
  block = take_seq_block();
  take_short_storage(block->items, capacity);
  return block;
}

// The head of a container whose items are all released: cached with its storage when that has one
// of the two reusable capacities, else without it.
void give_seq_block(PySeqBlock* block) {
  if (!block_caches_closed) {
    const std::size_t capacity = block->items.capacity();
    if (capacity == kPairCapacity && block_caches.pair_seqs.give(block)) return;
    if (capacity == kSpareItemCapacity && block_caches.short_seqs.give(block)) return;
    give_spare_storage(block->items);
    std::vector<PyValue>().swap(block->items);  // storage not kept goes now, not with the head
    if (block_caches.seqs.give(block)) return;
  }
  delete block;
}

void* allocate_str_block(std::size_t size) {
  if (size > kShortTextBytes) return ::operator new(sizeof(PyStrBlock) + size);
  if (!block_caches_closed) {
    if (ShortTextBlock* block = block_caches.short_texts.take()) return block;
  }
  return new ShortTextBlock;
}

void free_str_block(void* block, std::size_t size) {
  if (size > kShortTextBytes) {
    ::operator delete(block);
    return;
  }
  auto* text = static_cast<ShortTextBlock*>(block);
  if (!block_caches_closed && block_caches.short_texts.give(text)) return;
  delete text;
}

// Items of released containers waiting for release. A container released while another one's items
// are being released hands its items over here instead of releasing them itself, so that releasing
// a deeply nested value takes constant stack depth.
struct ReleaseQueue {
  std::vector<std::vector<PyValue>> seqs;
  std::vector<std::vector<PyDictEntry>> dicts;
};
constinit thread_local ReleaseQueue* release_queue = nullptr;

void release_in_order(std::vector<PyValue>& items) { items.clear(); }  // first to last; the storage stays
// Moving a value out leaves None behind; the moved-out copy releases its block.
void release_value(PyValue& v) { PyValue gone(std::move(v)); }
void release_in_order(std::vector<PyDictEntry>& entries) {
  for (PyDictEntry& e : entries) {
    release_value(e.key);
    release_value(e.value);
  }
}
void enqueue(ReleaseQueue& q, std::vector<PyValue>& items) { q.seqs.push_back(std::move(items)); }
void enqueue(ReleaseQueue& q, std::vector<PyDictEntry>& entries) { q.dicts.push_back(std::move(entries)); }

// True when releasing the value can release no container: then it takes no stack depth of its own.
bool is_leaf(const PyValue& v) { return v.kind() < PyKind::List; }
bool is_leaf_entry(const PyDictEntry& e) { return is_leaf(e.key) && is_leaf(e.value); }
bool all_leaves(const std::vector<PyValue>& items) { return std::all_of(items.begin(), items.end(), is_leaf); }
bool all_leaves(const std::vector<PyDictEntry>& entries) {
  return std::all_of(entries.begin(), entries.end(), is_leaf_entry);
}

template <class Items>
void release_items(Items& items) {
  // Items that hold no container (a pair of numbers, say) take no stack depth: they are released at
  // once, without the queue.
  if (all_leaves(items)) {
    release_in_order(items);
    return;
  }
  if (release_queue != nullptr) {
    enqueue(*release_queue, items);
    return;
  }
  ReleaseQueue queue;
  release_queue = &queue;
  release_in_order(items);
  while (!queue.seqs.empty() || !queue.dicts.empty()) {
    if (!queue.seqs.empty()) {
      std::vector<PyValue> next = std::move(queue.seqs.back());
      queue.seqs.pop_back();
      release_in_order(next);
    } else {
      std::vector<PyDictEntry> next = std::move(queue.dicts.back());
      queue.dicts.pop_back();
      release_in_order(next);
    }
  }
  release_queue = nullptr;
}

}  // namespace

// Friend of PyValue: builds values around freshly made blocks.
struct PyValueAccess {
  static PyValue make(PyKind kind, PyBlock* block, std::uint64_t aux = 0) { return PyValue(kind, block, aux); }
};

std::string_view py_type_name(PyKind kind) { return kTypeNames[static_cast<int>(kind)]; }

std::string_view py_error_kind_name(PyErrorKind kind) { return kErrorNames[static_cast<int>(kind)]; }

PyError unsupported_operand(std::string_view op) {
  std::string m = "unsupported operand for ";
  m += op;
  return PyError::type(std::move(m));
}

namespace {

// The release of each kind of block, out of line: the release of a short text stays small, and so
// does every release that passes through `PyValue::destroy`.

// Any list's, tuple's or set's release: items holding containers go through the release queue.
[[gnu::noinline]] void destroy_seq_in_general(PySeqBlock* seq) {
  std::vector<PyValue> items = std::move(seq->items);
  release_items(items);  // leaves the storage here unless it queues the items
  seq->items = std::move(items);
  give_seq_block(seq);
}

// The common release, kept small: a short container of numbers and texts goes back to the cache of
// heads with its storage.
[[gnu::noinline]] void destroy_seq(PySeqBlock* seq) {
  std::vector<PyValue>& items = seq->items;
  bool leaves = true;
  for (const PyValue& item : items) leaves &= is_leaf(item);  // one pass without branches
  const std::size_t capacity = items.capacity();
  BlockCache<PySeqBlock>* heads = nullptr;
  if (leaves && !block_caches_closed) [[likely]] {
    heads = capacity == kPairCapacity       ? &block_caches.pair_seqs
            : capacity == kSpareItemCapacity ? &block_caches.short_seqs
                                             : nullptr;
  }
  if (heads == nullptr || heads->size == kBlockCacheSize) [[unlikely]] {
    destroy_seq_in_general(seq);
    return;
  }
  items.clear();
  heads->blocks[heads->size++] = seq;
}

[[gnu::noinline]] void destroy_dict(PyDictBlock* dict) {
  std::vector<PyDictEntry> entries = dict->table.take_entries();
  delete dict;
  release_items(entries);
}

[[gnu::noinline]] void destroy_function(PyFunctionBlock* fn, const PyFunctionOps* ops) {
  ops->destroy(function_env(fn, ops));
  release_function_weak(fn, ops);
}

}  // namespace

void PyValue::destroy() noexcept {
  PyBlock* block = w_.ref.block;
  // Lists, tuples and sets, the commonest releases after texts, go without the switch.
  if (kind_ == PyKind::List || kind_ == PyKind::Tuple || kind_ == PyKind::Set) {
    destroy_seq(static_cast<PySeqBlock*>(block));
    return;
  }
  switch (kind_) {
    case PyKind::BigInt:
      delete static_cast<PyBigIntBlock*>(block);
      break;
    case PyKind::Fraction:
      give_fraction_block(static_cast<PyFractionBlock*>(block));
      break;
    case PyKind::Str:
      static_cast<PyStrBlock*>(block)->~PyStrBlock();
      free_str_block(block, static_cast<std::size_t>(w_.ref.aux));
      break;
    case PyKind::Dict:
      destroy_dict(static_cast<PyDictBlock*>(block));
      break;
    case PyKind::Function:
      destroy_function(static_cast<PyFunctionBlock*>(block), reinterpret_cast<const PyFunctionOps*>(w_.ref.aux));
      break;
    default:
      delete static_cast<PyKindBlock*>(block);
      break;
  }
}

PyValue PyValue::adopt_kind_block(PyKind kind, PyKindBlock* block) {
  if (kind < PyKind::Pattern) panic("adopt_kind_block: not a module kind");
  return PyValueAccess::make(kind, block);
}

// ---- borrows

void py_borrow_conflict(bool write) {
  panic(write ? "write borrow of a container that is in use" : "read borrow of a container that is being changed");
}

// ---- makers

PyValue py_str_alloc(std::size_t size, char** bytes) {
  void* mem = allocate_str_block(size);
  auto* block = new (mem) PyStrBlock();
  *bytes = block->bytes();
  return PyValueAccess::make(PyKind::Str, block, size);
}

PyValue py_str_new(std::string_view text) {
  char* bytes = nullptr;
  PyValue v = py_str_alloc(text.size(), &bytes);
  put_text(bytes, text);
  return v;
}

namespace {
PyValue make_seq(PyKind kind, std::vector<PyValue> items) {
  // A short list or set made in tight storage takes roomier storage, so that its first additions do
  // not move it.
  if (kind != PyKind::Tuple && items.size() == items.capacity() && items.size() < kSpareItemCapacity) {
    PySeqBlock* block = take_seq_block_with_room(kSpareItemCapacity);
    block->items.insert(block->items.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    return PyValueAccess::make(kind, block);
  }
  PySeqBlock* block = take_seq_block();
  block->items = std::move(items);
  return PyValueAccess::make(kind, block);
}
}  // namespace

PyValue py_seq_with_room(PyKind kind, std::size_t capacity) {
  PySeqBlock* block;
  if (capacity <= kSpareItemCapacity) {
    // A short list or set gets room to grow, as make_seq gives it.
    block = take_seq_block_with_room(kind == PyKind::Tuple ? capacity : kSpareItemCapacity);
  } else {
    block = take_seq_block();
    block->items.reserve(capacity);
  }
  return PyValueAccess::make(kind, block);
}

// Flattened: the appends are known to fit, and a call per append would cost more than the work.
[[gnu::flatten]] PyValue py_tuple_pair(const PyValue& first, const PyValue& second) {
  PySeqBlock* block = take_seq_block_with_room(kPairCapacity);
  block->items.push_back(first);
  block->items.push_back(second);
  return PyValueAccess::make(PyKind::Tuple, block);
}

PyValue py_list_new(std::initializer_list<PyValue> items) {
  PyValue list = py_seq_with_room(PyKind::List, items.size());
  list.seq().items.assign(items.begin(), items.end());
  return list;
}

std::vector<PyValue> py_item_storage(std::size_t capacity) {
  std::vector<PyValue> out;
  if (capacity <= kSpareItemCapacity) {
    // Storage a cached head keeps serves when no spare storage is left; heads that lack storage
    // when a container is made in place get new storage instead, so that heads do not trade
    // storage back and forth.
    const bool pair = capacity <= kPairCapacity;
    if (!block_caches_closed) {
      const SpareStorage& spare = block_caches.item_storage;
      if ((pair ? spare.pair_count : spare.short_count) == 0 &&
          (pair ? move_head_storage<true>(out) : move_head_storage<false>(out))) {
        return out;
      }
    }
    take_short_storage(out, capacity);
  } else {
    out.reserve(capacity);
  }
  return out;
}

PyValue py_list_new(std::vector<PyValue> items) { return make_seq(PyKind::List, std::move(items)); }
PyValue py_tuple_new(std::vector<PyValue> items) { return make_seq(PyKind::Tuple, std::move(items)); }
PyValue py_set_from_distinct(std::vector<PyValue> items) { return make_seq(PyKind::Set, std::move(items)); }

PyValue py_float_list_new(const double* values, std::size_t count) {
  std::vector<PyValue> items;
  items.reserve(count);
  for (std::size_t i = 0; i < count; ++i) items.push_back(PyValue::floating(values[i]));
  return py_list_new(std::move(items));
}

PyValue py_dict_new(std::vector<PyDictEntry> entries) {
  auto* block = new PyDictBlock();
  block->table = PyDictTable(std::move(entries));
  return PyValueAccess::make(PyKind::Dict, block);
}

std::size_t py_container_size(const PyValue& c) {
  switch (c.kind()) {
    case PyKind::Tuple:
      return c.seq().items.size();
    case PyKind::List:
    case PyKind::Set: {
      PyReadBorrow borrow(c);
      return c.seq().items.size();
    }
    case PyKind::Dict: {
      PyReadBorrow borrow(c);
      return c.dict().table.size();
    }
    default:
      panic("py_container_size of a value that is not a container");
  }
}

PyValue py_int_from_bigint(mpz_class n) {
  if (fits_int64(n.get_mpz_t())) return PyValue::integer(get_int64(n.get_mpz_t()));
  auto* block = new PyBigIntBlock();
  block->value = std::move(n);
  return PyValueAccess::make(PyKind::BigInt, block);
}

PyResult py_normalize_int(mpz_class n) {
  if (bit_length(n) > kMaxIntBits) return PyError::unsupported("an integer beyond 64 bits");
  return py_int_from_bigint(std::move(n));
}

PyValue py_fraction_new(mpq_class q) {
  PyFractionBlock* block = take_fraction_block();
  mpq_swap(block->value.get_mpq_t(), q.get_mpq_t());
  return PyValueAccess::make(PyKind::Fraction, block);
}

PyValue py_fraction_of(MpqBinaryOp op, const mpq_class& x, const mpq_class& y) {
  PyFractionBlock* block = take_fraction_block();
  op(block->value.get_mpq_t(), x.get_mpq_t(), y.get_mpq_t());
  return PyValueAccess::make(PyKind::Fraction, block);
}

PyValue py_fraction_alloc(mpq_ptr* value) {
  PyFractionBlock* block = take_fraction_block();
  *value = block->value.get_mpq_t();
  return PyValueAccess::make(PyKind::Fraction, block);
}

PyValue py_fraction_of_small(std::int64_t num, std::int64_t den) {
  PyFractionBlock* block = take_fraction_block();
  set_int64(block->value.get_num_mpz_t(), num);
  set_int64(block->value.get_den_mpz_t(), den);
  return PyValueAccess::make(PyKind::Fraction, block);
}

// ---- functions

PyValue py_function_alloc(const PyFunctionOps* ops, void** env) {
  std::size_t align = std::max(ops->env_align, alignof(PyFunctionBlock));
  std::size_t size = py_function_env_offset(align) + ops->env_size;
  void* mem = ::operator new(size, std::align_val_t(align));
  auto* block = new (mem) PyFunctionBlock();
  *env = function_env(block, ops);
  return PyValueAccess::make(PyKind::Function, block, reinterpret_cast<std::uint64_t>(ops));
}

PyResult py_function_invoke(const PyValue& function, const PyValue* args, std::size_t count) {
  const PyFunctionOps* ops = function.function_ops();
  auto* block = static_cast<PyFunctionBlock*>(function.block());
  return ops->call(function_env(block, ops), args, count);
}

FunctionCell new_function_cell() { return FunctionCell(new PyFunctionCellBlock()); }

FunctionCell::~FunctionCell() {
  if (block_ == nullptr || --block_->strong != 0) return;
  if (block_->function != nullptr) release_function_weak(block_->function, block_->ops);
  delete block_;
}

void set_function_cell(const FunctionCell& cell, const PyValue& value) {
  if (!value.is(PyKind::Function)) return;
  auto* fn = static_cast<PyFunctionBlock*>(value.block());
  ++fn->weak;
  PyFunctionCellBlock* c = cell.block();
  PyWriteBorrow borrow(c->borrow);
  if (c->function != nullptr) release_function_weak(c->function, c->ops);
  c->function = fn;
  c->ops = value.function_ops();
}

PyValue read_function_cell(const FunctionCell& cell) {
  PyFunctionCellBlock* c = cell.block();
  PyReadBorrow borrow(c->borrow);
  if (c->function == nullptr || c->function->strong == 0) return PyValue();
  ++c->function->strong;
  return PyValueAccess::make(PyKind::Function, c->function, reinterpret_cast<std::uint64_t>(c->ops));
}

// ---- kinds of other modules

PyKindBlock::~PyKindBlock() = default;

bool PyKindBlock::truthy(const PyValue&) const { return true; }
PyResultOf<double> PyKindBlock::to_float(const PyValue&) const { return PyError::type("a number is required"); }
Json PyKindBlock::to_json(const PyValue&) const { return Json(); }
PyResult PyKindBlock::neg(const PyValue&) const { return unsupported_operand("unary -"); }
PyResult PyKindBlock::abs(const PyValue&) const { return unsupported_operand("abs"); }
PyResult PyKindBlock::to_int(const PyValue&) const { return unsupported_operand("int"); }
std::optional<PyResult> PyKindBlock::binary_op(const PyValue&, const PyValue&, std::string_view) const {
  return std::nullopt;
}
bool PyKindBlock::equal(const PyValue&, const PyValue&) const { return false; }
PyCompare PyKindBlock::mpf_compare(const PyValue&, const PyValue&) const { return PyCompare::Incomparable; }
PyResult PyKindBlock::call_method(const PyValue&, std::string_view name, std::span<const PyValue>) const {
  return PyError::unsupported("method ." + std::string(name));
}
PyResult PyKindBlock::subscript(const PyValue&, const PyValue&) const {
  return PyError::type("object is not subscriptable");
}

std::optional<PyResult> mpf_binary_op(const PyValue& a, const PyValue& b, std::string_view op) {
  if (a.is(PyKind::Complex) || b.is(PyKind::Complex)) return std::nullopt;
  if (a.is(PyKind::Mpf)) return a.kind_block().binary_op(a, b, op);
  if (b.is(PyKind::Mpf)) return b.kind_block().binary_op(a, b, op);
  return std::nullopt;
}

std::optional<PyResult> pysym_binary_op(const PyValue& a, const PyValue& b, std::string_view op) {
  if (a.is(PyKind::Expr) || a.is(PyKind::Poly)) return a.kind_block().binary_op(a, b, op);
  if (b.is(PyKind::Expr) || b.is(PyKind::Poly)) return b.kind_block().binary_op(a, b, op);
  return std::nullopt;
}

}  // namespace qv
