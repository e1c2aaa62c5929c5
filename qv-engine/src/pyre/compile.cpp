// Compiling patterns in their four anchored variants, the per-thread pattern cache, and the
// engine's search call.
#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "pyre/records_internal.hpp"

namespace qv {

namespace re_detail {

namespace {

// The engine keeps one frame per open backtracking point, and a frame grows with the group count:
// within the step limit a pattern with a few hundred groups could otherwise take gigabytes.
constexpr std::uint32_t kHeapLimitKiB = 128 * 1024;
// ALT_CIRCUMFLEX: under (?m), ^ also matches after a newline that ends the text, as in Python.
constexpr std::uint32_t kCompileOptions = PCRE2_UTF | PCRE2_UCP | PCRE2_NEVER_BACKSLASH_C | PCRE2_ALT_CIRCUMFLEX;

// Allocations of the engine above this size are backtracking frames that grew during a search.
constexpr std::size_t kLargeEngineBlock = std::size_t(1) << 20;

// Number of large engine allocations made on this thread.
thread_local std::uint64_t large_engine_allocations = 0;

void* engine_malloc(PCRE2_SIZE size, void*) {
  if (size > kLargeEngineBlock) ++large_engine_allocations;
  return std::malloc(size);
}

void engine_free(void* block, void*) { std::free(block); }

// The counted variants call this before every pattern item: one step of the search's budget.
int count_step(pcre2_callout_block*, void* steps_left) {
  std::uint32_t& left = *static_cast<std::uint32_t*>(steps_left);
  if (left == 0) return PCRE2_ERROR_MATCHLIMIT;
  --left;
  return 0;
}

// The engine settings of one thread: LF newlines and escapes of surrogates (which never match a
// script text, as in Python) when compiling, the step limits and the counting of steps when
// searching, and an allocator that notices when a search needed a large frame store.
struct EngineContexts {
  pcre2_general_context* general = nullptr;
  pcre2_compile_context* compile = nullptr;
  pcre2_match_context* match = nullptr;    // its step limit is set for each search
  pcre2_match_context* counted = nullptr;  // counts the steps of a search through count_step
  EngineContexts() {
    general = pcre2_general_context_create(engine_malloc, engine_free, nullptr);
    compile = pcre2_compile_context_create(nullptr);
    match = pcre2_match_context_create(nullptr);
    counted = pcre2_match_context_create(nullptr);
    if (general == nullptr || compile == nullptr || match == nullptr || counted == nullptr) throw std::bad_alloc();
    pcre2_set_newline(compile, PCRE2_NEWLINE_LF);
    pcre2_set_compile_extra_options(compile, PCRE2_EXTRA_ALLOW_SURROGATE_ESCAPES);
    pcre2_set_heap_limit(match, kHeapLimitKiB);
    pcre2_set_match_limit(counted, kSearchSteps);
    pcre2_set_heap_limit(counted, kHeapLimitKiB);
  }
  ~EngineContexts() {
    pcre2_match_context_free(counted);
    pcre2_match_context_free(match);
    pcre2_compile_context_free(compile);
    pcre2_general_context_free(general);
  }
  EngineContexts(const EngineContexts&) = delete;
  EngineContexts& operator=(const EngineContexts&) = delete;
};

EngineContexts& engine_contexts() {
  thread_local EngineContexts contexts;
  return contexts;
}

// The engine's text for an error code; the few texts that name the engine or its options are
// said in the runtime's words instead.
std::string engine_message(int code) {
  switch (code) {
    case PCRE2_ERROR_BACKSLASH_C_CALLER_DISABLED:
    case PCRE2_ERROR_BACKSLASH_C_LIBRARY_DISABLED:
      return "bad escape \\C";
    case PCRE2_ERROR_BACKSLASH_K_IN_LOOKAROUND:
      return "bad escape \\K";
    case PCRE2_ERROR_UNSUPPORTED_ESCAPE_SEQUENCE:
      return "bad escape";
    default:
      break;
  }
  PCRE2_UCHAR buffer[256];
  int n = pcre2_get_error_message(code, buffer, sizeof buffer);
  if (n < 0) return "engine error " + std::to_string(code);
  std::string message(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
  if (message.find("PCRE") != std::string::npos) {
    return code > 0 ? "invalid pattern" : "engine error " + std::to_string(code);
  }
  return message;
}

// A group name defined twice: the engine reports the offset just after the second definition's
// name and its closing bracket in T.
std::string duplicate_name_message(std::string_view t, std::size_t offset) {
  std::size_t end = std::min(offset, t.size());
  if (end > 0 && (t[end - 1] == '>' || t[end - 1] == '\'')) --end;
  std::size_t begin = end;
  while (begin > 0 && t[begin - 1] != '<' && t[begin - 1] != '\'') --begin;
  return "redefinition of group name " + str_repr(t.substr(begin, end - begin));
}

PyResultOf<Code> compile_variant(std::string_view t, std::uint32_t options) {
  int code = 0;
  PCRE2_SIZE offset = 0;
  pcre2_code* compiled = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(t.data()), t.size(), kCompileOptions | options,
                                       &code, &offset, engine_contexts().compile);
  if (compiled != nullptr) return Code(compiled);
  if (code == PCRE2_ERROR_DUPLICATE_SUBPATTERN_NAME) {
    return PyError::other("re.error: " + duplicate_name_message(t, offset));
  }
  return engine_error(code);
}

// The engine's anchoring options of the four variants, in the order of Variant.
constexpr std::uint32_t kVariantAnchors[4] = {0, PCRE2_ANCHORED, PCRE2_ANCHORED | PCRE2_ENDANCHORED,
                                              PCRE2_ENDANCHORED};

std::vector<ReGroupName> read_group_names(const pcre2_code* code) {
  std::uint32_t count = 0;
  std::uint32_t entry_size = 0;
  PCRE2_SPTR table = nullptr;
  pcre2_pattern_info(code, PCRE2_INFO_NAMECOUNT, &count);
  pcre2_pattern_info(code, PCRE2_INFO_NAMEENTRYSIZE, &entry_size);
  pcre2_pattern_info(code, PCRE2_INFO_NAMETABLE, &table);
  std::vector<ReGroupName> names;
  names.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const unsigned char* entry = table + std::size_t(i) * entry_size;
    std::int64_t number = (std::int64_t(entry[0]) << 8) | entry[1];
    names.push_back({std::string(reinterpret_cast<const char*>(entry + 2)), number});
  }
  std::sort(names.begin(), names.end(), [](const ReGroupName& a, const ReGroupName& b) { return a.number < b.number; });
  return names;
}

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};

// Patterns by their text as written; entries live until the thread ends.
using PatternCache = std::unordered_map<std::string, PyValue, TextHash, std::equal_to<>>;

PatternCache& pattern_cache() {
  thread_local PatternCache cache;
  return cache;
}

}  // namespace

PyError engine_error(int code) { return PyError::other("re.error: " + engine_message(code)); }

std::string_view group_text(std::string_view subject, const ReGroupSpan& span) {
  if (!span.matched || span.end <= span.start) return {};
  return subject.substr(span.start, span.end - span.start);
}

namespace {

// Match data blocks not in use on this thread. The engine keeps its backtracking frames in a
// block between searches, so reusing blocks spares an allocation of both on every search; a block
// whose frames grew large is freed instead, so that one deep search does not pin its memory.
// A search inside a search (a sub function that calls re) simply takes another block.
struct MatchDataPool {
  std::vector<pcre2_match_data*> free;
  MatchDataPool() = default;
  MatchDataPool(const MatchDataPool&) = delete;
  MatchDataPool& operator=(const MatchDataPool&) = delete;
  ~MatchDataPool() {
    for (pcre2_match_data* data : free) pcre2_match_data_free(data);
  }
};

constexpr std::size_t kPooledBlocks = 8;

MatchDataPool& match_data_pool() {
  thread_local MatchDataPool pool;
  return pool;
}

}  // namespace

const pcre2_code* PatternRecord::regex(Variant variant) const {
  switch (variant) {
    case Variant::Search:
      return search_regex.get();
    case Variant::Match:
      return match_regex.get();
    case Variant::Fullmatch:
      return fullmatch_regex.get();
    case Variant::Tail:
      break;
  }
  return tail_regex.get();
}

const pcre2_code* PatternRecord::counted_regex(Variant variant) const {
  const auto i = static_cast<std::size_t>(variant);
  if (!counted_made_[i]) {
    counted_made_[i] = true;
    // The text compiled once already, so only its size can refuse it here (a callout per item
    // makes the compiled form several times larger).
    auto compiled = compile_variant(translated, kVariantAnchors[i] | PCRE2_AUTO_CALLOUT);
    if (compiled.ok()) counted_[i] = std::move(compiled).value();
  }
  return counted_[i].get();
}

Searcher::Searcher(const PatternRecord& pattern, Variant variant)
    : pattern_(pattern),
      variant_(variant),
      code_(pattern.regex(variant)),
      anchored_(false),
      data_(nullptr),
      large_allocations_(large_engine_allocations) {
  std::uint32_t options = 0;
  pcre2_pattern_info(code_, PCRE2_INFO_ALLOPTIONS, &options);
  anchored_ = (options & PCRE2_ANCHORED) != 0;
  std::uint32_t groups = 0;
  pcre2_pattern_info(code_, PCRE2_INFO_CAPTURECOUNT, &groups);
  std::vector<pcre2_match_data*>& free = match_data_pool().free;
  for (std::size_t i = free.size(); i-- > 0;) {
    if (pcre2_get_ovector_count(free[i]) > groups) {
      data_ = free[i];
      free.erase(free.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
  data_ = pcre2_match_data_create(groups + 1, engine_contexts().general);
  if (data_ == nullptr) throw std::bad_alloc();
}

Searcher::~Searcher() {
  std::vector<pcre2_match_data*>& free = match_data_pool().free;
  if (free.size() < kPooledBlocks && large_engine_allocations == large_allocations_) {
    free.push_back(data_);
  } else {
    pcre2_match_data_free(data_);
  }
}

// The engine counts its steps afresh at every start position, so a search is run in one of two
// ways. First as it is, each start position allowed an equal share of the steps: at most one
// position per byte from the start is tried, so the whole search stays within kSearchSteps. Only
// when some position needs more than its share is the search run again on the variant that counts
// every pattern item it enters, at every position, against kSearchSteps in all. A search that
// tries one position only has all the steps from the start.
PyResultOf<bool> Searcher::find(std::string_view text, std::size_t start, bool at_start_only) {
  static constexpr char kEmpty[] = "";
  const char* bytes = text.data() != nullptr ? text.data() : kEmpty;
  // Script texts are valid UTF-8 and start offsets fall on character boundaries, so the engine's
  // own check (a pass over the text on every search) is skipped.
  std::uint32_t options = PCRE2_NO_UTF_CHECK | (at_start_only ? PCRE2_ANCHORED : 0);
  EngineContexts& contexts = engine_contexts();
  const std::size_t positions = at_start_only || anchored_ || start >= text.size() ? 1 : text.size() - start + 1;
  const auto share = static_cast<std::uint32_t>(std::max<std::size_t>(1, kSearchSteps / positions));
  pcre2_set_match_limit(contexts.match, share);
  int rc = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(bytes), text.size(), start, options, data_, contexts.match);
  if (rc == PCRE2_ERROR_MATCHLIMIT && share < kSearchSteps) {
    const pcre2_code* counted = pattern_.counted_regex(variant_);
    if (counted == nullptr) return engine_error(rc);  // its steps cannot be counted: taken as spent
    std::uint32_t steps_left = kSearchSteps;
    pcre2_set_callout(contexts.counted, count_step, &steps_left);
    rc = pcre2_match(counted, reinterpret_cast<PCRE2_SPTR>(bytes), text.size(), start, options, data_,
                     contexts.counted);
    pcre2_set_callout(contexts.counted, nullptr, nullptr);
  }
  if (rc == PCRE2_ERROR_NOMATCH) return false;
  if (rc < 0) return engine_error(rc);
  return true;
}

ReGroupSpan Searcher::whole() const {
  const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data_);
  return {true, ov[0], ov[1]};
}

ReGroups Searcher::groups(std::int64_t group_count) const {
  ReGroups spans(static_cast<std::size_t>(group_count) + 1);
  for (std::size_t i = 0; i < spans.size(); ++i) spans[i] = group(i);
  return spans;
}

ReGroupSpan Searcher::group(std::size_t number) const {
  const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data_);
  if (ov[2 * number] == PCRE2_UNSET) return {};
  return {true, ov[2 * number], ov[2 * number + 1]};
}

std::string PatternRecord::repr(const PyValue&) const { return "re.compile(" + str_repr(text) + ")"; }

}  // namespace re_detail

using namespace re_detail;

PyResult re_compile(std::string_view text) {
  PatternCache& cache = pattern_cache();
  if (auto it = cache.find(text); it != cache.end()) return it->second;

  auto translated = translate_pattern(text);
  if (!translated.ok()) return std::move(translated).error();
  const std::string& t = translated.value();

  // The anchored variants are the engine's anchoring options rather than \A(?:T) and (?:T)\z
  // written around the text: the same matches, and a trailing (?x) comment cannot swallow the
  // closing parenthesis.
  Code variants[4];
  for (int i = 0; i < 4; ++i) {
    auto compiled = compile_variant(t, kVariantAnchors[i]);
    if (!compiled.ok()) return std::move(compiled).error();
    variants[i] = std::move(compiled).value();
  }

  auto* record = new PatternRecord();
  PyValue value = PyValue::adopt_kind_block(PyKind::Pattern, record);
  std::uint32_t capture_count = 0;
  pcre2_pattern_info(variants[0].get(), PCRE2_INFO_CAPTURECOUNT, &capture_count);
  record->group_count = capture_count;
  record->group_names = read_group_names(variants[0].get());
  record->search_regex = std::move(variants[0]);
  record->match_regex = std::move(variants[1]);
  record->fullmatch_regex = std::move(variants[2]);
  record->tail_regex = std::move(variants[3]);
  record->text = std::string(text);
  record->translated = t;
  cache.insert_or_assign(std::string(text), value);
  return value;
}

std::string_view pattern_text(const PyValue& pattern) { return pattern_record(pattern).text; }
std::int64_t pattern_group_count(const PyValue& pattern) { return pattern_record(pattern).group_count; }
const std::vector<ReGroupName>& pattern_group_names(const PyValue& pattern) {
  return pattern_record(pattern).group_names;
}

}  // namespace qv
