// The embedded model catalogue: read once, keeping only the records of the computable models.
#include <array>
#include <mutex>

#include "data/data.hpp"
#include "data/field_readers_internal.hpp"
#include "embedded.hpp"
#include "panic/panic.hpp"

namespace desk {

namespace {

using detail::read_list;
using detail::read_text;

// The first five names match the texts array in read_index_model position by position, and
// "topics" must stay at 5.
constexpr std::array<std::string_view, 6> kModelFields = {"id", "display", "field", "summary", "version", "topics"};
constexpr std::array<std::string_view, 2> kTopicFields = {"name", "caps"};

// Unlike the records, a row has no object form: it is an array of exactly three strings, in the
// order id, title, kind. A shorter array is refused as well as a longer one.
bool read_row(const Json& value, CatalogueRow& row, std::string& error) {
  if (!value.is_array()) return detail::wrong(error, value, "a catalogue row of three strings", "caps");
  const Json::Array& items = value.as_array();
  if (items.size() != 3) {
    error = "invalid length " + std::to_string(items.size()) + ", expected a catalogue row of three strings";
    return false;
  }
  // The pointers fix which element goes to which member, so their order is the order of the
  // document.
  std::string* texts[] = {&row.id, &row.title, &row.kind};
  for (std::size_t i = 0; i < 3; ++i) {
    if (!items[i].is_string()) return detail::wrong(error, items[i], "a string", "caps");
    *texts[i] = items[i].as_string();
  }
  return true;
}

// Both the name and the list of rows are required, though the list may be empty. The first bad row
// fails the topic.
bool read_topic(const Json& value, IndexTopic& topic, std::string& error) {
  auto fields = read_record(value, "struct IndexTopic", kTopicFields, error);
  if (!fields) return false;
  if (!read_text(fields->get(0), "name", "IndexTopic", topic.name, error)) return false;
  bool ok = true;
  // As the list is required, a null result comes only with ok false. The test of ok therefore has
  // to stand before the loop that dereferences caps.
  const Json::Array* caps = read_list(fields->get(1), "caps", "IndexTopic", true, ok, error);
  if (!ok) return false;
  for (const Json& item : *caps) {
    CatalogueRow row;
    if (!read_row(item, row, error)) return false;
    topic.caps.push_back(std::move(row));
  }
  return true;
}

bool read_index_model(const Json& value, IndexModel& model, std::string& error) {
  auto fields = read_record(value, "struct IndexModel", kModelFields, error);
  if (!fields) return false;
  std::string* texts[] = {&model.id, &model.display, &model.field, &model.summary, &model.version};
  // Here i selects the field value, its name for the error and the member to fill, all at once.
  // None of these five texts may be missing.
  for (std::size_t i = 0; i < 5; ++i) {
    if (!read_text(fields->get(i), kModelFields[i], "IndexModel", *texts[i], error)) return false;
  }
  bool ok = true;
  const Json::Array* topics = read_list(fields->get(5), "topics", "IndexModel", true, ok, error);
  if (!ok) return false;
  for (const Json& item : *topics) {
    IndexTopic topic;
    if (!read_topic(item, topic, error)) return false;
    model.topics.push_back(std::move(topic));
  }
  return true;
}

}  // namespace

// Each record is read in full before its id is compared, so a fault in a record that would not be
// kept still refuses the document. Nothing is returned in models until the whole document has
// passed.
CatalogueRead read_catalogue(std::string_view text, std::span<const std::string_view> keep_ids) {
  CatalogueRead out;
  qv::JsonParse parsed = qv::json_parse(text, qv::DuplicateKeys::KeepAll);
  if (!parsed.ok()) {
    out.error = parsed.error.text();
    return out;
  }
  if (!parsed.value->is_array()) {
    out.error = "invalid type: " + json_kind_words(*parsed.value) + ", expected a sequence of IndexModel";
    return out;
  }
  Catalogue kept;
  std::size_t index = 0;
  for (const Json& item : parsed.value->as_array()) {
    IndexModel model;
    std::string error;
    if (!read_index_model(item, model, error)) {
      // The index counts every record from 0, kept or not, so a fault in the third record reads
      // "(record 2)".
      out.error = error + " (record " + std::to_string(index) + ")";
      return out;
    }
    for (std::string_view id : keep_ids) {
      if (model.id == id) {
        // The model is moved from here, so the break is needed: a further comparison would look at
        // an emptied record, and an id listed twice could add it twice.
        kept.push_back(std::move(model));
        break;
      }
    }
    ++index;
  }
  out.models = std::move(kept);
  return out;
}

const Catalogue& catalogue() {
  static std::once_flag once;
  // Both normal ways through the call below set this optional, so dereferencing it at the end is
  // valid. The bundled document's absence is stored as an empty vector, not as nullopt.
  static std::optional<Catalogue> models;
  // A panic leaves the flag unset, so a later access reads the document again.
  std::call_once(once, [] {
    std::optional<std::string_view> text = qv::data::embedded_document("model-catalogue.json");
    if (!text) {
      models.emplace();
      return;
    }
    CatalogueRead read = read_catalogue(*text, computable_model_ids());
    // Here a document that fails to read stops the program, whereas model_card falls back to an
    // empty card.
    if (!read.models) qv::panic("the bundled index is valid: " + read.error);
    models = std::move(read.models);
  });
  return *models;
}

// The pointer leads into the vector passed in, so it must not outlive that vector or a change to
// it. If an id is repeated, the first record wins.
const IndexModel* find_model(const Catalogue& models, std::string_view id) {
  for (const IndexModel& m : models) {
    if (m.id == id) return &m;
  }
  return nullptr;
}

// Both pointers in the result refer to the caller's catalogue. An unknown model and an unknown
// capability both give nullopt.
std::optional<RowLookup> find_capability_row(const Catalogue& models, std::string_view model_id,
                                             std::string_view capability_id) {
  const IndexModel* model = find_model(models, model_id);
  if (model == nullptr) return std::nullopt;
  for (const IndexTopic& topic : model->topics) {
    for (const CatalogueRow& row : topic.caps) {
      if (row.id == capability_id) return RowLookup{&row, &topic};
    }
  }
  return std::nullopt;
}

// Counts rows, not distinct ids: a capability listed under two topics counts twice.
std::size_t capability_count(const IndexModel& model) {
  std::size_t n = 0;
  for (const IndexTopic& topic : model.topics) n += topic.caps.size();
  return n;
}

// The rows are copied, so the result does not depend on the catalogue's lifetime. An unknown model
// gives an empty list.
std::vector<CatalogueRow> model_rows(const Catalogue& models, std::string_view model_id) {
  std::vector<CatalogueRow> rows;
  if (const IndexModel* model = find_model(models, model_id)) {
    for (const IndexTopic& topic : model->topics) rows.insert(rows.end(), topic.caps.begin(), topic.caps.end());
  }
  return rows;
}

std::pair<std::size_t, std::size_t> catalogue_totals(const Catalogue& models) {
  std::size_t rows = 0;
  for (const IndexModel& m : models) rows += capability_count(m);
  return {models.size(), rows};
}

// The linear search keeps the order of first appearance, which a sorted set would lose. Fields a,
// b, a give a, b.
std::vector<std::string> catalogue_fields(const Catalogue& models) {
  std::vector<std::string> fields;
  for (const IndexModel& m : models) {
    bool seen = false;
    for (const std::string& f : fields) seen = seen || f == m.field;
    if (!seen) fields.push_back(m.field);
  }
  return fields;
}

// Taking the catalogue as a parameter lets the title be worked out without the embedded document;
// the overload below passes the process-wide one.
std::string window_title(const Catalogue& models) {
  const IndexModel* model = find_model(models, kChemistryId);
  return model ? "NORVEL " + model->display : std::string("NORVEL");
}

std::string window_title() { return window_title(catalogue()); }

std::string app_id() { return "norvel-" + std::string(kChemistryId); }

}  // namespace desk
