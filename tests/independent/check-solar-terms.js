#!/usr/bin/env node
// Checks the committed solar terms and new moons against npm's tyme4ts (MIT), an independent
// lineage (a truncated VSOP87 and ELP series with its own Delta T), installed here by scripts/setup.
// Terms agree within 5 s from 1900 to 2050, new moons within a minute and on the Beijing day;
// past 2050 the largest differences are printed, which the two guesses of Delta T make.
// Exits with 77 (CTest's skip), saying why, where Node's package is not installed.
'use strict';
const fs = require('fs');
const path = require('path');

const SKIP = 77;
const ROOT = path.resolve(__dirname, '..', '..');
const TABLE = path.join(ROOT, 'src', 'namegen', 'tables', 'solar_terms_table.cpp');
const FIRST_YEAR = 1900;
const CHECKED_TO = 2050;             // the last year whose terms must agree within TERM_LIMIT
const TERM_LIMIT = 5;                // seconds
const MOON_LIMIT = 60;               // seconds
const J2000_UNIX = 946728000;        // 2000-01-01 12:00 TT as seconds since 1970, days counted from it
const BEIJING = 8 * 3600;
const DAY = 86400;
// The table's TT - UTC past eraDat's last leap second (37 s of TAI - UTC and 32.184 s): past
// CHECKED_TO the package's moments are also taken to it, so that only the ephemerides are compared.
const OUR_TT_MINUS_UTC = 69.184;

let tyme;
try {
    tyme = require('tyme4ts');
} catch (error) {
    console.log('SKIP: npm\'s tyme4ts is not installed in tests/independent (scripts/setup installs it)');
    process.exit(SKIP);
}
const shouXing = tyme.ShouXingUtil;

function tableArray(text, name) {
    const opening = `${name}[] = {`;
    const start = text.indexOf(opening);
    const end = text.indexOf('};', start);
    if (start < 0 || end < 0) throw new Error(`${name} is not in ${TABLE}`);
    return text.slice(start + opening.length, end).split(',').map(s => s.trim()).filter(s => s).map(Number);
}

// The package's solar term at the Sun's longitude `w` (radians, counted on from 2000's 小寒 at
// 285°), and its new moon number k (0 is 2000-01-06), as UTC seconds since 1970.
function theirTerm(w) {
    return (shouXing.qiAccurate(w) - 1 / 3) * DAY + J2000_UNIX;
}
function theirNewMoon(k) {
    const t = shouXing.msaLonT(k * 2 * Math.PI) * 36525;
    return { utc: (t - shouXing.dtT(t)) * DAY + J2000_UNIX, ourDeltaT: t * DAY + J2000_UNIX - OUR_TT_MINUS_UTC };
}
// The day the package's own calendar starts the month of a new moon on, as a Beijing day number.
function theirMonthStart(ourDay) {
    return shouXing.calcShuo(ourDay + 0.5 - 10957.5) + 10957;
}

function yearOf(seconds) {
    return new Date(seconds * 1000).getUTCFullYear();
}
function shown(seconds) {
    return new Date(seconds * 1000 + BEIJING * 1000).toISOString().replace('T', ' ').slice(0, 19) + ' 北京时间';
}
function beijingDay(seconds) {
    return Math.floor((seconds + BEIJING) / DAY);
}

// The largest difference up to CHECKED_TO and after, with where it is.
function largest() {
    return { upTo: { diff: 0, at: null }, after: { diff: 0, at: null } };
}
function note(record, year, diff, at) {
    const part = year <= CHECKED_TO ? record.upTo : record.after;
    if (Math.abs(diff) > Math.abs(part.diff)) Object.assign(part, { diff, at });
}
function describe(part) {
    return part.at === null ? 'none' : `${part.diff.toFixed(1)} s at ${shown(part.at)}`;
}

const text = fs.readFileSync(TABLE, 'utf8');
const terms = tableArray(text, 'SolarTermMoments');
const moons = tableArray(text, 'NewMoonMoments');
const failures = [];

const termRecord = largest();
terms.forEach((ours, i) => {
    const year = FIRST_YEAR + Math.floor(i / 24);
    const theirs = theirTerm((19 + 24 * (year - 2000) + i % 24) * Math.PI / 12);
    const diff = ours - theirs;
    note(termRecord, year, diff, ours);
    if (year <= CHECKED_TO && Math.abs(diff) > TERM_LIMIT) {
        failures.push(`term ${i} (${year}) at ${shown(ours)} differs by ${diff.toFixed(1)} s`);
    }
});

const moonRecord = largest();
const byDeltaT = [];
const byCalendar = [];
moons.forEach(ours => {
    const k = Math.round(((ours - J2000_UNIX) / DAY - 5.6) / 29.530588861);
    const theirs = theirNewMoon(k);
    const year = yearOf(ours);
    const diff = ours - theirs.utc;
    note(moonRecord, year, diff, ours);
    // Up to CHECKED_TO the two are compared as they are; after it, on one Delta T.
    const compared = year <= CHECKED_TO ? theirs.utc : theirs.ourDeltaT;
    if (Math.abs(ours - compared) > MOON_LIMIT) {
        failures.push(`new moon at ${shown(ours)} differs by ${(ours - compared).toFixed(1)} s`);
    }
    if (beijingDay(ours) !== beijingDay(compared)) {
        failures.push(`new moon at ${shown(ours)}, theirs ${shown(compared)}: not the same Beijing day`);
    } else if (beijingDay(ours) !== beijingDay(theirs.utc)) {
        byDeltaT.push(`${shown(ours)} (theirs ${shown(theirs.utc)})`);
    }
    const start = theirMonthStart(beijingDay(ours));
    if (Math.abs(start - beijingDay(ours)) < 15 && start !== beijingDay(ours)) {
        byCalendar.push(`${shown(ours)} (their month starts ${start - beijingDay(ours)} d)`);
    }
});

console.log(`terms ${terms.length}: largest difference to ${CHECKED_TO} ${describe(termRecord.upTo)}; after ${describe(termRecord.after)}`);
console.log(`new moons ${moons.length}: largest difference to ${CHECKED_TO} ${describe(moonRecord.upTo)}; after ${describe(moonRecord.after)}`);
console.log(`new moons on another Beijing day, by the other Delta T alone: ${byDeltaT.length ? byDeltaT.join(', ') : 'none'}`);
console.log(`months the package's own calendar starts on another day: ${byCalendar.length ? byCalendar.join(', ') : 'none'}`);
// What makes the difference after CHECKED_TO: the package's Delta T against the table's TT - UTC.
const theirDeltaT = year => shouXing.dtCalc(year).toFixed(1);
console.log(`Delta T: the package's ${theirDeltaT(2030)} s in 2030, ${theirDeltaT(2050)} s in 2050, ` +
            `${theirDeltaT(2100)} s in 2100; the table's TT - UTC ${OUR_TT_MINUS_UTC} s from 2017`);
for (const failure of failures) console.log(`FAIL: ${failure}`);
process.exit(failures.length ? 1 : 0);
