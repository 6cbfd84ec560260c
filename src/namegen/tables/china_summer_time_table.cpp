// Written by scripts/make-china-summer-time from `zdump -v Asia/Shanghai` over the tz database 2026f
// (Debian's tzdata; public domain: china_summer_time_table_licence.txt); do not edit.
#include "namegen/tables/china_summer_time_table.h"

const SummerTimeInterval ChinaSummerTime[] = {
    {-1600675200, -1585904400, 540},  // 1919-04-13 00:00 to 1919-09-30 23:00, Beijing standard time
    {-933667200, -922093200, 540},  // 1940-06-01 00:00 to 1940-10-12 23:00, Beijing standard time
    {-908870400, -888829200, 540},  // 1941-03-15 00:00 to 1941-11-01 23:00, Beijing standard time
    {-881049600, -767869200, 540},  // 1942-01-31 00:00 to 1945-09-01 23:00, Beijing standard time
    {-745833600, -733827600, 540},  // 1946-05-15 00:00 to 1946-09-30 23:00, Beijing standard time
    {-716889600, -699613200, 540},  // 1947-04-15 00:00 to 1947-10-31 23:00, Beijing standard time
    {-683884800, -670669200, 540},  // 1948-05-01 00:00 to 1948-09-30 23:00, Beijing standard time
    {-652348800, -650019600, 540},  // 1949-05-01 00:00 to 1949-05-27 23:00, Beijing standard time
    {515527200, 527014800, 540},  // 1986-05-04 02:00 to 1986-09-14 01:00, Beijing standard time
    {545162400, 558464400, 540},  // 1987-04-12 02:00 to 1987-09-13 01:00, Beijing standard time
    {577216800, 589914000, 540},  // 1988-04-17 02:00 to 1988-09-11 01:00, Beijing standard time
    {608666400, 621968400, 540},  // 1989-04-16 02:00 to 1989-09-17 01:00, Beijing standard time
    {640116000, 653418000, 540},  // 1990-04-15 02:00 to 1990-09-16 01:00, Beijing standard time
    {671565600, 684867600, 540},  // 1991-04-14 02:00 to 1991-09-15 01:00, Beijing standard time
};

const uint32_t ChinaSummerTimeCount = sizeof ChinaSummerTime / sizeof ChinaSummerTime[0];
