/*
 * Places each dynamics' columns after the fixed ones and turns a preference model into what its
 * model_parameter column holds, as text or as a typed value.
 */
#include "experiment/csv_columns.h"

#include "experiment/plan_options.h"

namespace stablematch::csv {

bool deterministic(const ExperimentPlan& plan) { return plan.dynamicsPlan.order != DynamicsOrder::Random; }

Column dynamicsColumn(std::size_t k, DynamicsColumn column, bool deterministic)
{
    // The k-th dynamics starts k widths after Column::Count. With a random order the width is 7,
    // so the second dynamics' Place column (k = 1, column 2) is Count + 9. In a deterministic
    // order the width is 10, giving Count + 12.
    return offset(Column::Count, k * dynamicsWidth(deterministic) + static_cast<std::size_t>(column));
}

std::vector<std::string> dynamicsColumnNames(const ExperimentPlan& plan)
{
    std::vector<std::string> names;
    for (const DynamicsKind kind : plan.dynamics) {
        for (std::size_t column = 0; column < dynamicsWidth(deterministic(plan)); ++column)
            names.push_back(dynamicsName(kind) + "_" + DynamicsColumnNames[column]);
    }
    return names;
}

std::string parameterText(const PreferenceModel& model)
{
    const std::string label = modelLabel(model);
    const std::size_t colon = label.find(':');
    // A label with no colon gives an empty text. Otherwise it gives everything after the first
    // colon, further colons included.
    return colon == std::string::npos ? std::string() : label.substr(colon + 1);
}

FieldValue parameterValue(const PreferenceModel& model)
{
    switch (model.kind) {
    case ModelKind::Uniform:
        return {};
    case ModelKind::Euclidean:
        // The cast drops any fraction of the parameter, so the dimension is written with no
        // decimals.
        return static_cast<long long>(model.parameter);
    case ModelKind::Mallows:
    case ModelKind::MasterList:
        break;
    }
    // Mallows and MasterList break out of the switch to reach here. With decimals left at -1, the
    // value is written in the fewest digits that read back as the same double.
    return Decimal{model.parameter};
}

} // namespace stablematch::csv
