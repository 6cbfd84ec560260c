// The chart of a birth and what is said about it, in one include for the dialog and the report.
#pragma once

#include "namegen/calendar/birth_conventions.h"
#include "namegen/calendar/birth_report_lines.h"
#include "namegen/calendar/hidden_stems.h"
#include "namegen/calendar/nayin.h"
#include "namegen/calendar/pillar_chart.h"
#include "namegen/calendar/stem_branch.h"
