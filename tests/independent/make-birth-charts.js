#!/usr/bin/env node
// Writes tests/namegen/calendar/independent_charts.inc: the 八字 and 农历 that npm's tyme4ts (MIT,
// an independent lineage) gives for a table of births, which namegen_tests compares the chart
// with. With --check it makes the table again and compares it with the committed one (CTest's
// birth_charts_independent); it exits with 77 (CTest's skip), saying why, where the package is absent.
//
// The package takes a clock time and applies no summer time and no true solar time, so each birth
// is converted here first, independently of the program: the Beijing clock through Node's own
// time-zone data (ICU's Asia/Shanghai), true solar time by Meeus's equation of time (not the
// program's Spencer series). The year and month pillars are the package's at the moment in Beijing
// standard time (its terms are in Beijing time), the day and hour pillars the package's at the
// chart's clock (the zone's standard time, or the true solar time), under the chosen 子时 rule.
'use strict';
const fs = require('fs');
const path = require('path');

const SKIP = 77;
const ROOT = path.resolve(__dirname, '..', '..');
const FIXTURE = path.join(ROOT, 'tests', 'namegen', 'calendar', 'independent_charts.inc');

let tyme;
try {
    tyme = require('tyme4ts');
} catch (error) {
    console.log('SKIP: npm\'s tyme4ts is not installed in tests/independent (scripts/setup installs it)');
    process.exit(SKIP);
}
// The package's version, from its own package.json (its exports do not name that file).
const version = JSON.parse(fs.readFileSync(path.join(path.dirname(require.resolve('tyme4ts')), '..', '..', 'package.json'), 'utf8')).version;

const MINUTE = 60 * 1000;
const BEIJING = 8 * 60;

// The births: [clock as stored, UTC offset ("" for the Beijing clock), longitude ("" for none), 子时 rule].
const BIRTHS = [
    // The examples.
    ['1990-02-04 10:00', '', '', 0],
    ['1990-02-04 11:30', '', '', 0],
    ['2024-02-04 16:27', '', '', 0],
    ['2000-01-01 23:30', '', '', 0],
    ['2000-01-01 23:30', '', '', 1],
    ['1988-06-15 13:30', '', '', 0],
    ['2023-11-03 11:05', '', '116.4', 0],
    // 立春 inside a day (1990-02-04 10:14, 2024-02-04 16:27:07), and 节 inside days.
    ['1990-02-04 10:12', '', '', 0],
    ['1990-02-04 10:16', '', '', 0],
    ['2024-02-04 16:28', '', '', 0],
    ['2024-03-05 10:21', '', '', 0],
    ['2024-03-05 10:24', '', '', 0],
    ['2024-01-06 04:47', '', '', 0],
    ['2024-01-06 04:51', '', '', 0],
    ['2023-12-07 17:30', '', '', 0],
    ['2023-12-07 17:36', '', '', 0],
    // Both 子时 rules: the late 子 hour, the early one, the edge at 23:00.
    ['2000-01-01 22:59', '', '', 0],
    ['2000-01-01 23:00', '', '', 0],
    ['2000-01-01 23:00', '', '', 1],
    ['2000-01-02 00:30', '', '', 0],
    ['2000-01-02 00:30', '', '', 1],
    ['2000-01-01 23:59', '', '', 1],
    ['2016-02-28 23:45', '', '', 0],
    ['2016-02-28 23:45', '', '', 1],
    // Summer time: its start (02:00 became 03:00), its end (01:00 to 01:59 happened twice), and
    // the years of 1919 and the 1940s, whose changes came at midnight.
    ['1988-04-17 01:59', '', '', 0],
    ['1988-04-17 03:00', '', '', 0],
    ['1986-05-04 03:30', '', '', 0],
    ['1988-09-11 00:59', '', '', 0],
    ['1988-09-11 01:30 +09:00', '', '', 0],
    ['1988-09-11 01:30 +08:00', '', '', 0],
    ['1988-09-11 02:00', '', '', 0],
    ['1991-09-15 01:10 +09:00', '', '', 0],
    ['1991-09-15 01:10 +08:00', '', '', 0],
    ['1919-04-13 01:30', '', '', 0],
    ['1940-06-01 01:10', '', '', 0],
    ['1945-09-01 23:30 +09:00', '', '', 0],
    ['1945-09-01 23:30 +08:00', '', '', 0],
    ['1945-09-01 23:30 +09:00', '', '', 1],
    ['1948-07-01 00:30', '', '', 0],
    // True solar time: east of the meridian, far west of it (over midnight), into the late 子 hour.
    ['2000-03-01 00:30', '', '87.6', 0],
    ['2010-02-14 22:55', '', '126.6', 0],
    ['2010-02-14 22:55', '', '126.6', 1],
    ['1995-07-01 12:00', '', '91.1', 0],
    ['1988-06-15 13:30', '', '113.3', 0],
    ['2024-05-20 07:00', '-05:00', '-74.0', 0],
    // True solar time across the date line: Apia (171.8° W) on UTC+13, 179° E on UTC-12.
    ['2023-06-15 12:00', '+13:00', '-171.8', 0],
    ['2023-06-15 00:20', '+14:00', '-157.4', 0],
    ['2023-06-15 23:30', '-12:00', '179.0', 1],
    // Other zones, as standard time.
    ['2000-01-01 23:30', '-05:00', '', 0],
    ['2024-02-04 17:26', '+09:00', '', 0],
    ['2024-02-04 17:29', '+09:00', '', 0],
    ['2015-06-01 08:00', '+05:30', '', 0],
    ['2000-01-01 12:00', '+00:00', '', 0],
    ['1988-06-15 13:30', '+08:00', '', 0],
    // Leap months: 2020 闰四月, 2023 闰二月, 2033 闰冬月 (the famous one), 2017 闰六月.
    ['2020-05-22 12:00', '', '', 0],
    ['2020-05-23 12:00', '', '', 0],
    ['2020-06-20 12:00', '', '', 0],
    ['2020-06-21 12:00', '', '', 0],
    ['2023-03-21 12:00', '', '', 0],
    ['2023-03-22 12:00', '', '', 0],
    ['2023-04-20 12:00', '', '', 0],
    ['2033-11-21 12:00', '', '', 0],
    ['2033-12-22 12:00', '', '', 0],
    ['2034-01-19 12:00', '', '', 0],
    ['2034-01-20 12:00', '', '', 0],
    ['2034-02-19 12:00', '', '', 0],
    ['2017-07-23 12:00', '', '', 0],
    // The year of 农历 turns at 正月初一, the pillars' at 立春.
    ['2024-02-09 12:00', '', '', 0],
    ['2024-02-10 12:00', '', '', 0],
    ['2021-02-03 22:58', '', '', 0],
    ['2021-02-03 23:01', '', '', 0],
    // The first and last years.
    ['1901-01-01 00:00', '', '', 0],
    ['1901-01-01 00:00', '', '', 1],
    ['1901-02-04 19:30', '', '', 0],
    ['1901-02-04 19:50', '', '', 0],
    ['1901-02-19 12:00', '', '', 0],
    ['2099-01-21 12:00', '', '', 0],
    ['2099-12-31 23:59', '', '', 0],
    ['2099-12-31 23:59', '', '', 1],
    ['2099-12-31 12:00', '', '', 0],
    // An unknown hour: three pillars, the year and month at noon.
    ['1990-02-04', '', '', 0],
    ['2020-06-21', '', '', 0],
    ['1901-01-01', '', '', 0],
];

const MONTHS = ['正', '二', '三', '四', '五', '六', '七', '八', '九', '十', '冬', '腊'];

function pad(n, width = 2) { return String(n).padStart(width, '0'); }

// A wall time (as if UTC, in ms) as the package's six numbers.
function parts(ms) {
    const d = new Date(ms);
    return [d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate(), d.getUTCHours(), d.getUTCMinutes(), d.getUTCSeconds()];
}

// Asia/Shanghai's offset at a moment, in minutes, by Node's own time-zone data.
const shanghai = new Intl.DateTimeFormat('en-US', { timeZone: 'Asia/Shanghai', timeZoneName: 'longOffset' });
function shanghaiOffset(utcMs) {
    const name = shanghai.formatToParts(new Date(utcMs)).find(p => p.type === 'timeZoneName').value;
    const m = /GMT([+-])(\d\d):(\d\d)/.exec(name);
    return m ? (m[1] === '-' ? -1 : 1) * (Number(m[2]) * 60 + Number(m[3])) : 0;
}

// Meeus, Astronomical Algorithms (2nd ed.), chapter 28: the equation of time in minutes.
function equationOfTime(utcMs) {
    const T = (utcMs / 86400000 + 2440587.5 - 2451545) / 36525;
    const rad = Math.PI / 180;
    const L0 = (280.46646 + 36000.76983 * T + 0.0003032 * T * T) * rad;
    const M = (357.52911 + 35999.05029 * T - 0.0001537 * T * T) * rad;
    const e = 0.016708634 - 0.000042037 * T - 0.0000001267 * T * T;
    const eps = (23 + 26 / 60 + 21.448 / 3600 - (46.815 * T) / 3600) * rad;
    const y = Math.tan(eps / 2) ** 2;
    const E = y * Math.sin(2 * L0) - 2 * e * Math.sin(M) + 4 * e * y * Math.sin(M) * Math.cos(2 * L0) -
        0.5 * y * y * Math.sin(4 * L0) - 1.25 * e * e * Math.sin(2 * M);
    return (E / rad) * 4;
}

function offsetMinutes(text) {
    const m = /^([+-])(\d\d):(\d\d)$/.exec(text);
    return (m[1] === '-' ? -1 : 1) * (Number(m[2]) * 60 + Number(m[3]));
}

// The birth's moment (UTC ms) and the clock its day and hour are read from (wall ms).
function convert([stored, offset, longitude]) {
    const m = /^(\d{4})-(\d\d)-(\d\d)(?: (\d\d):(\d\d))?(?: ([+-]\d\d:\d\d))?$/.exec(stored);
    const hourKnown = m[4] !== undefined;
    const wall = Date.UTC(+m[1], +m[2] - 1, +m[3], hourKnown ? +m[4] : 12, hourKnown ? +m[5] : 0);
    let utc, zone;
    if (offset === '') {
        zone = BEIJING;
        // The readings this wall time could be, the summer one first; the answer picks.
        const candidates = [BEIJING + 60, BEIJING].filter(o => shanghaiOffset(wall - o * MINUTE) === o);
        const pick = m[6] ? candidates.find(o => o === offsetMinutes(m[6])) : candidates[0];
        utc = wall - pick * MINUTE;
    } else {
        zone = offsetMinutes(offset);
        utc = wall - zone * MINUTE;
    }
    let chart = utc + zone * MINUTE;
    if (longitude !== '' && hourKnown) {
        // The offset from the zone's meridian the short way round, above -180° and up to 180°.
        const degrees = 180 - ((180 - (Number(longitude) - zone / 4)) % 360 + 360) % 360;
        const shift = degrees * 4 + equationOfTime(utc);
        chart += Math.round(shift) * MINUTE;
    }
    return { hourKnown, utc, chart, date: [+m[1], +m[2], +m[3]] };
}

function eightChar(wallMs, rule) {
    tyme.LunarHour.provider = rule === 1 ? new tyme.LunarSect2EightCharProvider() : new tyme.DefaultEightCharProvider();
    return tyme.SolarTime.fromYmdHms(...parts(wallMs)).getLunarHour().getEightChar();
}

function expected(birth) {
    const rule = birth[3];
    const c = convert(birth);
    const atMoment = eightChar(c.utc + BEIJING * MINUTE, rule);
    const atClock = eightChar(c.chart, rule);
    const pillars = [atMoment.getYear().getName(), atMoment.getMonth().getName(), atClock.getDay().getName(),
        c.hourKnown ? atClock.getHour().getName() : '时辰不详'];
    const day = tyme.SolarDay.fromYmd(...c.date).getLunarDay();
    const month = day.getLunarMonth();
    const lunar = month.getLunarYear().getSixtyCycle().getName() + '年' + (month.isLeap() ? '闰' : '') +
        MONTHS[month.getMonth() - 1] + '月' + day.getName();
    return { pillars: pillars.join(' '), lunar };
}

// Moments spread over the years by a fixed sequence, each well away from every solar term (the
// package's terms drift from the table's by up to two minutes after 2050) and, with true solar
// time, from the 时辰's edges (the two equations of time differ by up to a minute).
function spread(count) {
    const births = [];
    let seed = 20240204;
    const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
    const first = Date.UTC(1901, 0, 1), last = Date.UTC(2099, 11, 31, 23, 59);
    while (births.length < count) {
        const wall = first + Math.floor(next() * ((last - first) / MINUTE)) * MINUTE;
        const d = new Date(wall);
        const stored = `${d.getUTCFullYear()}-${pad(d.getUTCMonth() + 1)}-${pad(d.getUTCDate())} ${pad(d.getUTCHours())}:${pad(d.getUTCMinutes())}`;
        const kind = births.length % 8;
        const offset = kind === 5 ? '+09:00' : kind === 6 ? '-03:30' : '';
        const longitude = kind === 7 ? (75 + Math.floor(next() * 600) / 10).toFixed(1) : '';
        // Summer time's births are the table's above: here a Beijing clock is read in standard time.
        if (offset === '' && [BEIJING, BEIJING + 60].some(o => shanghaiOffset(wall - o * MINUTE) !== BEIJING)) continue;
        const birth = [stored, offset, longitude, births.length % 3 === 0 ? 1 : 0];
        const c = convert(birth);
        const term = tyme.SolarTime.fromYmdHms(...parts(c.utc + BEIJING * MINUTE)).getTerm();
        const moment = c.utc + BEIJING * MINUTE;
        if ([term, term.next(1)].some(t => Math.abs(termMs(t) - moment) < 10 * MINUTE)) continue;
        if (longitude !== '') {
            const sinceOddHour = ((c.chart / MINUTE - 60) % 120 + 120) % 120;
            if (Math.min(sinceOddHour, 120 - sinceOddHour) < 3) continue;
        }
        births.push(birth);
    }
    return births;
}

// A term's moment as Beijing wall ms.
function termMs(term) {
    const t = term.getJulianDay().getSolarTime();
    return Date.UTC(t.getYear(), t.getMonth() - 1, t.getDay(), t.getHour(), t.getMinute(), t.getSecond());
}

function quoted(text) { return `u8"${text}"`; }

function fixture() {
    const rows = BIRTHS.concat(spread(400)).map(birth => {
        const e = expected(birth);
        return `    {${quoted(birth[0])}, ${quoted(birth[1])}, ${quoted(birth[2])}, ${birth[3]}, ${quoted(e.pillars)}, ${quoted(e.lunar)}},`;
    });
    return `// Made by tests/independent/make-birth-charts.js from npm's tyme4ts ${version} (MIT); do not edit.\n` +
        '// {birth as stored, UTC offset or "" for the Beijing clock, longitude or "" for none, 子时 rule, 八字, 农历}\n' +
        rows.join('\n') + '\n';
}

const made = fixture();
if (process.argv.includes('--check')) {
    const committed = fs.readFileSync(FIXTURE, 'utf8');
    if (committed === made) {
        console.log(`tyme4ts ${version} gives the committed charts of ${made.split('\n').length - 3} births`);
        process.exit(0);
    }
    const ours = committed.split('\n'), theirs = made.split('\n');
    for (let i = 0; i < Math.max(ours.length, theirs.length); ++i)
        if (ours[i] !== theirs[i]) console.log(`committed: ${ours[i]}\npackage:   ${theirs[i]}`);
    process.exit(1);
}
fs.writeFileSync(FIXTURE, made);
console.log(`wrote ${path.relative(ROOT, FIXTURE)}`);
