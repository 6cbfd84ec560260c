// A reviewed table: the longitude of each provincial capital's city centre, as GeoNames
// (geonames.org, CC BY 4.0) gives the populated place of the city's name, rounded to 0.1°. True solar
// time moves 4 minutes a degree, so a tenth is 24 seconds, far inside a 时辰's edge of 10
// minutes; a family that knows its town's longitude types it instead.
#include "app/birth/capital_longitudes.h"

namespace {

// Each entry: the city as the dialog shows it (the city, not the province: the longitude is the
// city's), then its longitude; the reason is the province whose seat it is.
const CapitalLongitude Capitals[] = {
    {"北京", 116.4},      // a municipality: its city centre
    {"天津", 117.2},      // a municipality: its city centre
    {"石家庄", 114.5},    // the seat of 河北
    {"太原", 112.6},      // the seat of 山西
    {"呼和浩特", 111.7},  // the seat of 内蒙古
    {"沈阳", 123.4},      // the seat of 辽宁
    {"长春", 125.3},      // the seat of 吉林
    {"哈尔滨", 126.6},    // the seat of 黑龙江
    {"上海", 121.5},      // a municipality: its city centre
    {"南京", 118.8},      // the seat of 江苏
    {"杭州", 120.2},      // the seat of 浙江
    {"合肥", 117.3},      // the seat of 安徽
    {"福州", 119.3},      // the seat of 福建
    {"南昌", 115.9},      // the seat of 江西
    {"济南", 117.0},      // the seat of 山东
    {"郑州", 113.6},      // the seat of 河南
    {"武汉", 114.3},      // the seat of 湖北
    {"长沙", 113.0},      // the seat of 湖南
    {"广州", 113.3},      // the seat of 广东
    {"南宁", 108.3},      // the seat of 广西
    {"海口", 110.3},      // the seat of 海南
    {"重庆", 106.6},      // a municipality: its city centre
    {"成都", 104.1},      // the seat of 四川
    {"贵阳", 106.7},      // the seat of 贵州
    {"昆明", 102.7},      // the seat of 云南
    {"拉萨", 91.1},       // the seat of 西藏
    {"西安", 108.9},      // the seat of 陕西
    {"兰州", 103.8},      // the seat of 甘肃
    {"西宁", 101.8},      // the seat of 青海
    {"银川", 106.3},      // the seat of 宁夏
    {"乌鲁木齐", 87.6},   // the seat of 新疆
    {"台北", 121.5},      // the seat of 台湾
    {"香港", 114.2},      // 香港: 114.16, Victoria City
    {"澳门", 113.5},      // 澳门: the peninsula, the seat of its government
};

}  // namespace

std::span<const CapitalLongitude> CapitalLongitudes() { return Capitals; }
