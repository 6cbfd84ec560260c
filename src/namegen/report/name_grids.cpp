// The five grids and the three elements, by the formulas of naming practice.
#include "namegen/report/name_grids.h"

#include <numeric>

FiveGrids FiveGridsOf(const std::vector<int32_t>& surname, const std::vector<int32_t>& given)
{
    FiveGrids grids;
    if (surname.empty() || given.empty()) return grids;
    grids.heaven = surname.size() == 1 ? surname[0] + 1 : surname[0] + surname[1];
    grids.person = surname.back() + given.front();
    grids.earth = given.size() == 1 ? given[0] + 1 : given[0] + given[1];
    grids.outer = grids.heaven + grids.earth - grids.person;
    grids.total = std::accumulate(surname.begin(), surname.end(), 0) + std::accumulate(given.begin(), given.end(), 0);
    return grids;
}

const char* ElementOfGrid(int32_t grid)
{
    static const char* const elements[] = {"水", "木", "木", "火", "火", "土", "土", "金", "金", "水"};
    return elements[((grid % 10) + 10) % 10];
}
