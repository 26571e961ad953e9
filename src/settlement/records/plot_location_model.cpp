/*
 * Passes a plot's two indices through the archive under their stored names.
 */
#include "settlement/records/plot_location_model.h"

#include "engine/data/archive.h"

namespace corvane {

void PlotLocationModel::Properties(Archive& archive)
{
    archive("PlotIndex", PlotIndex);
    archive("PlotGroupIndex", PlotGroupIndex);
}

} // namespace corvane
