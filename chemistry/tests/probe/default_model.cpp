// The probe lines of these tests that bring no pack are answered with the chemistry model, as
// qv-probe answers them.
#include "model/model.hpp"
#include "probe.hpp"

namespace {
const bool model_set = (qv::probe::set_default_model(&chem::chemistry_model), true);
}  // namespace
