// Hashes that agree with equality, the key index, and the entries of a dict.
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>

#include "num/bignum.hpp"
#include "py/compare_internal.hpp"
#include "py/py.hpp"

namespace qv {

namespace {

constexpr std::uint64_t kNoHash = ~std::uint64_t(0);

// A dict of up to this many entries is searched by walking it: comparing a few keys costs less
// than hashing the one sought.
constexpr std::size_t kIndexFrom = 8;

std::uint64_t mix(std::uint64_t x) { return py_hash_mix(x); }
std::uint64_t hash_double(double x) { return py_hash_double(x); }

std::uint64_t combine(std::uint64_t seed, std::uint64_t h) { return mix(seed ^ (h + 0x9e3779b97f4a7c15ULL + (seed << 6))); }

std::uint64_t hash_number(const PyValue& v) {
  switch (v.kind()) {
    case PyKind::BigInt: {
      // An int beyond the doubles equals no float; it hashes as the infinity it rounds to, as a
      // Fraction of the same value does.
      std::optional<double> x = bigint_to_double(v.bigint());
      return hash_double(x ? *x : (sgn(v.bigint()) < 0 ? -HUGE_VAL : HUGE_VAL));
    }
    case PyKind::Complex:
      if (v.im() == 0.0) return hash_double(v.re());
      return combine(hash_double(v.re()), hash_double(v.im()));
    default:
      return hash_double(py_to_float(v).value());  // bool, int, float, Fraction: never fails
  }
}

}  // namespace

std::optional<std::uint64_t> py_hash_general(const PyValue& v) {
  switch (v.kind()) {
    case PyKind::Bool:
    case PyKind::Int:
      return hash_double(static_cast<double>(v.small_int()));
    case PyKind::Float:
      return hash_double(v.as_float());
    case PyKind::BigInt:
    case PyKind::Complex:
    case PyKind::Fraction:
      return hash_number(v);
    case PyKind::None:
      return 0x5bd1e995u;
    case PyKind::Str:
      return mix(std::hash<std::string_view>()(v.str()));
    case PyKind::Tuple: {
      std::uint64_t h = v.seq().items.size();
      for (const PyValue& item : v.seq().items) {
        std::optional<std::uint64_t> ih = py_hash(item);
        if (!ih) return std::nullopt;
        h = combine(h, *ih);
      }
      return h;
    }
    default:
      return std::nullopt;
  }
}

// ---- the key index

void PyKeyIndex::clear() {
  hashes_.clear();
  slots_.clear();
  unhashed_.clear();
}

void PyKeyIndex::place(std::uint32_t pos) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hashes_[pos] & mask;
  while (slots_[i] != 0) i = (i + 1) & mask;
  slots_[i] = pos + 1;
}

namespace {
// Slots for `count` hashed keys: at most a quarter taken, so that the index grows seldom.
std::size_t slot_count_for(std::size_t count) { return std::bit_ceil(std::max<std::size_t>(16, 4 * count)); }
}  // namespace

void PyKeyIndex::reserve(std::size_t count) {
  hashes_.reserve(count);
  if (slots_.size() >= slot_count_for(count)) return;
  slots_.assign(slot_count_for(count), 0);
  for (std::uint32_t p = 0; p < hashes_.size(); ++p) {
    if (hashes_[p] != kNoHash) place(p);
  }
}

void PyKeyIndex::add(const PyValue& key) {
  const auto pos = static_cast<std::uint32_t>(hashes_.size());
  std::optional<std::uint64_t> h = py_hash(key);
  if (!h) {
    hashes_.push_back(kNoHash);
    unhashed_.push_back(pos);
    return;
  }
  hashes_.push_back(*h == kNoHash ? 0 : *h);
  // At most half the slots are taken, so that a search meets a free slot soon.
  if (2 * (hashes_.size() - unhashed_.size()) > slots_.size()) {
    reserve(hashes_.size());  // places every key, this one too
    return;
  }
  place(pos);
}

template <class KeyAt>
std::size_t PyKeyIndex::find_by(const PyValue& key, KeyAt key_at) const {
  std::size_t best = PyDictTable::npos;
  std::optional<std::uint64_t> h = py_hash(key);
  if (!h) {
    // A key without a hash may equal any key: every position is compared.
    for (std::size_t p = 0; p < hashes_.size(); ++p) {
      if (py_equal(key_at(p), key)) return p;
    }
    return best;
  }
  const std::uint64_t want = *h == kNoHash ? 0 : *h;
  if (!slots_.empty()) {
    // Every slot up to the next free one is looked at: where a maker kept two equal keys, the
    // earlier one is the one found.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = want & mask; slots_[i] != 0; i = (i + 1) & mask) {
      const std::size_t p = slots_[i] - 1;
      if (hashes_[p] == want && p < best && py_equal(key_at(p), key)) best = p;
    }
  }
  for (std::uint32_t p : unhashed_) {
    if (p >= best) break;
    if (py_equal(key_at(p), key)) return p;
  }
  return best;
}

std::size_t PyKeyIndex::find(const PyValue& key, std::span<const PyDictEntry> entries) const {
  return find_by(key, [&](std::size_t p) -> const PyValue& { return entries[p].key; });
}

std::size_t PyKeyIndex::find(const PyValue& key, std::span<const PyValue> items) const {
  return find_by(key, [&](std::size_t p) -> const PyValue& { return items[p]; });
}

// ---- the entries of a dict

PyDictTable::PyDictTable(std::vector<PyDictEntry> entries) : entries_(std::move(entries)) { reindex(); }

void PyDictTable::reindex() {
  index_.clear();
  if (entries_.size() <= kIndexFrom) return;
  for (const PyDictEntry& e : entries_) index_.add(e.key);
}

std::size_t PyDictTable::find(const PyValue& key) const {
  if (!index_.empty()) return index_.find(key, entries_);
  const PyDictEntry* const first = entries_.data();
  const PyDictEntry* const last = first + entries_.size();
  const PyDictEntry* found = py_find_equal(first, last, key, [](const PyDictEntry& e) -> const PyValue& { return e.key; });
  return found == last ? npos : static_cast<std::size_t>(found - first);
}

PyValue PyDictTable::replace_value(std::size_t pos, PyValue value) {
  return std::exchange(entries_[pos].value, std::move(value));
}

void PyDictTable::append(PyValue key, PyValue value) {
  entries_.push_back({std::move(key), std::move(value)});
  if (!index_.empty()) {
    index_.add(entries_.back().key);
  } else if (entries_.size() > kIndexFrom) {
    reindex();
  }
}

void PyDictTable::assign(const PyValue& key, PyValue value) {
  std::size_t pos = find(key);
  if (pos != npos) {
    entries_[pos].value = std::move(value);
  } else {
    append(key, std::move(value));
  }
}

PyDictEntry PyDictTable::erase(std::size_t pos) {
  PyDictEntry gone = std::move(entries_[pos]);
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
  // The positions after it move down by one: the index is made again.
  if (!index_.empty()) reindex();
  return gone;
}

std::vector<PyDictEntry> PyDictTable::take_entries() {
  index_.clear();
  return std::exchange(entries_, {});
}

}  // namespace qv
