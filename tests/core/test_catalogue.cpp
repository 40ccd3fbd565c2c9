// The catalogue's invariants, and the numeric claims that catch a wrong factor.
#include "catalogue/catalogue.h"
#include "engine/conversion.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using namespace telvaro;

namespace {

// Looks a record up by code and turns a null result from findMeasure into an exception. GoogleTest
// reports the exception as a failure of the running test, so the tests below can use the reference
// without a null check of their own.
const TMeasureInfo& measure(int code) {
    const TMeasureInfo* m = findMeasure(code);
    if (m == nullptr)
        throw std::out_of_range("no measure " + std::to_string(code));
    return *m;
}

// Finds a label's row by comparing it byte for byte and gives back the first match. Factors runs
// parallel to Labels, so the index found here also picks the row's factor. A label spelled
// differently from the table throws instead of yielding an index past the end.
std::size_t rowOf(const TMeasureInfo& m, std::string_view label) {
    const auto it = std::find(m.Labels.begin(), m.Labels.end(), label);
    if (it == m.Labels.end())
        throw std::out_of_range("no row " + std::string(label));
    return static_cast<std::size_t>(it - m.Labels.begin());
}

} // namespace

TEST(Catalogue, CodesOutsideTheRangeNameNoMeasure) {
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int. The
    // plain literal would have a wider type, and the braced list could not be deduced with mixed
    // element types.
    for (int code : {0, -1, MeasureCount + 1, 65535, -2147483647 - 1, 2147483647})
        EXPECT_EQ(findMeasure(code), nullptr) << code;
    // Codes run from 1 without gaps, and a lookup must return the record that carries the code
    // asked for. Together with the size check below, this leaves no room for a record with a code
    // outside 1 to MeasureCount.
    for (int code = 1; code <= MeasureCount; ++code)
        EXPECT_EQ(measure(code).Code, code);
    EXPECT_EQ(allMeasures().size(), static_cast<std::size_t>(MeasureCount));
}

// The one test meant to fail on a new measure or a new row: every record as
// written, the groups' codes in reading order and the places left for the spares.
TEST(Catalogue, RecordsOfTheCatalogue) {
    // One expected record. caption and listName are separate fields because they differ for three
    // measures: code 19, for instance, has 열전달계수 as its caption and 열전달게수 in the list.
    struct Row {
        int code;
        std::string_view button, caption, listName;
        int group, row, column;
        ConversionKind kind;
        std::size_t rows;
        std::string_view reference; // the reference unit, whose factor is 1
    };
    using K = ConversionKind;
    // Records are matched by code and not by position. A new measure needs a line here, its code
    // at the right place in groupCodes below, and new values for the counts that are written out
    // as numbers.
    const Row expected[] = {
        {1, "BtnLength", "길이", "길이", 1, 1, 1, K::Linear, 29, "m(meter)"},
        {2, "BtnArea", "면적", "면적", 1, 1, 2, K::Linear, 23, "m²"},
        {3, "BtnVolume", "체적", "체적", 1, 1, 3, K::Linear, 32, "m³"},
        {4, "BtnFlow", "유량", "유량", 1, 2, 4, K::Linear, 30, "m³/sec"},
        {5, "BtnTime", "시간", "시간", 1, 2, 1, K::Linear, 22, "s(sec)"},
        {6, "BtnVel", "속도", "속도", 1, 2, 2, K::Linear, 24, "m/sec"},
        {7, "BtnMass", "질량", "질량", 1, 1, 4, K::Linear, 20, "kg"},
        {8, "BtnDensity", "밀도", "밀도", 3, 1, 3, K::Linear, 14, "kg/m³"},
        {9, "BtnForce", "힘", "힘", 3, 1, 1, K::Linear, 14, "N"},
        {10, "BtnEnergy", "에너지", "에너지", 2, 1, 1, K::Linear, 37, "J"},
        {11, "BtnPower", "동력", "동력", 2, 1, 2, K::Linear, 32, "W(Watts)"},
        {12, "BtnPressure", "압력", "압력", 1, 3, 1, K::Linear, 35, "Pa(N/m²)"},
        {13, "BtnAngle", "각", "각", 1, 2, 3, K::Linear, 12, "초"},
        {14, "BtnLight", "조도", "조도", 2, 3, 3, K::Linear, 7, "lux"},
        {15, "BtnTemp", "온도", "온도", 1, 3, 3, K::Temperature, 4, ""},
        {16, "BtnTempVel", "열유속", "열유속", 4, 3, 1, K::Linear, 16, "W/m²"},
        {17, "BtnTempXfer", "열전도율", "열전도율", 4, 2, 3, K::Linear, 15, "W/m-℃"},
        {18, "BtnTempGen", "열발생율", "열발생율", 4, 3, 4, K::Linear, 7, "W/m³"},
        {19, "BtnTempGiv", "열전달계수", "열전달게수", 4, 4, 2, K::Linear, 12, "W/m²-℃"},
        {20, "BtnAngleSpeed", "각속도", "각속도", 2, 3, 1, K::Linear, 8, "rad/sec"},
        {21, "BtnViscosity", "점성계수", "점성계수", 4, 2, 1, K::Linear, 15, "Pa-sec"},
        {22, "BtnKinVisco", "동점성계수", "동점성계수", 4, 2, 2, K::Linear, 8, "m²/sec"},
        {23, "BtnTorque", "토크", "토크", 3, 2, 4, K::Linear, 8, "N-m"},
        {24, "BtnSTension", "표면장력", "표면장력", 3, 2, 2, K::Linear, 4, "N/m"},
        {25, "BtnSWeight", "비중", "비중", 3, 2, 3, K::Linear, 5, "N/m³"},
        {26, "BtnSVolume", "비체적", "비체적", 3, 1, 2, K::Linear, 15, "m³/kg"},
        {27, "BtnSHeat", "비열", "비열", 3, 1, 4, K::Linear, 11, "J/kg-℃"},
        {28, "BtnMFlow", "질량유량", "질량유량", 4, 1, 1, K::Linear, 12, "kg/sec"},
        {29, "BtnEnthalphy", "엔탈피", "엔탈피", 4, 1, 2, K::Linear, 8, "J/kg"},
        {30, "BtnEntrophy", "엔트로피", "비엔트로피", 4, 1, 3, K::Linear, 9, "J/kg-℃"},
        {31, "BtnDiffus", "확산계수", "확산계수", 4, 1, 4, K::Linear, 5, "m²/sec"},
        {32, "BtnHeatCap", "열용량", "열용량", 4, 4, 1, K::Linear, 7, "J/℃"},
        {33, "BtnMagFlux", "자속", "자속", 2, 2, 4, K::Linear, 3, "Wb(weber)"},
        {34, "BtnCapacitance", "정전용량", "정전용량", 2, 2, 2, K::Linear, 5, "F(farad)"},
        {35, "BtnCharge", "전하량", "전하량", 2, 2, 3, K::Linear, 6, "C(Coulomb)"},
        {36, "BtnAmpere", "전류", "전류", 2, 1, 3, K::Linear, 7, "A(Amp)"},
        {37, "BtnVolt", "전압", "전압", 2, 1, 4, K::Linear, 4, "V(Volt)"},
        {38, "BtnInduct", "인덕턴스", "인덕턴스", 2, 3, 2, K::Linear, 5, "H(Henry)"},
        {39, "BtnMagFld", "자기장", "자기장", 2, 2, 1, K::Linear, 4, "T(Tesla)"},
        {40, "BtnRadiation", "방사능", "방사능", 5, 1, 1, K::Linear, 14, "Bq"},
        {41, "BtnExposure", "조사선량", "조사선량", 5, 1, 2, K::Linear, 14, "C/kg"},
        {42, "BtnDose", "등가선량", "등가선량", 5, 1, 3, K::Linear, 5, "Sv"},
        {43, "BtnAbsorb", "흡수선량", "흡수선량", 5, 1, 4, K::Linear, 5, "Gy"},
        {44, "BtnVacuum", "진공압력", "진공압력", 1, 3, 2, K::Vacuum, 17, ""},
        {45, "BtnSurfContain", "표면오염도", "표면오염도", 5, 2, 1, K::Linear, 3, "μCi/cm²"},
        {46, "BtnAirContain", "공기오염도", "공기오염도", 5, 2, 2, K::Linear, 2, "MBq/m³"},
        {47, "BtnAccel", "가속도", "가속도", 3, 2, 1, K::Linear, 5, "m/sec²"},
        {48, "BtnDenHeat", "열밀도", "열밀도", 4, 4, 3, K::Linear, 6, "J/m²"},
        {49, "BtnTherInsul", "열차폐", "열차폐", 4, 4, 4, K::Linear, 4, "m²-K/W"},
        {50, "BtnTherResis", "열저항", "열저항", 4, 3, 2, K::Linear, 5, "K/W"},
        {51, "BtnResistivity", "열저항율", "열저항률", 4, 3, 3, K::Linear, 3, "m-K/W"},
        {52, "BtnLumina", "휘도", "휘도", 2, 3, 4, K::Linear, 5, "cd/m²"},
        {53, "BtnPermea", "투과율", "투과율", 4, 2, 4, K::Linear, 3, "kg/Pa-sec-m²"},
        {54, "BtnTempDiff", "온도차", "온도차", 1, 3, 4, K::Linear, 4, "Δ℉"},
    };
    // The first check guards this table against a lost or doubled line, the second compares it
    // with the catalogue. Both stop the test, since a comparison of tables of different length
    // would leave records unchecked.
    ASSERT_EQ(std::size(expected), 54u);
    ASSERT_EQ(allMeasures().size(), std::size(expected));
    for (const Row& e : expected) {
        // Adds the code to the message of any failure in this pass of the loop, as the
        // expectations below do not name the measure themselves.
        SCOPED_TRACE(e.code);
        const TMeasureInfo& m = measure(e.code);
        EXPECT_EQ(m.ButtonName, e.button);
        EXPECT_EQ(m.Caption, e.caption);
        EXPECT_EQ(m.ListName, e.listName);
        EXPECT_EQ(m.Group, e.group);
        EXPECT_EQ(m.ButtonRow, e.row);
        EXPECT_EQ(m.ButtonColumn, e.column);
        EXPECT_EQ(m.Kind, e.kind);
        EXPECT_EQ(m.rowCount(), e.rows);
        if (e.kind == ConversionKind::Linear) {
            // This must hold before the next line, which takes an index found in Labels and uses
            // it in Factors. As an ASSERT it ends the whole test, so the records after a mismatch
            // are not compared.
            ASSERT_EQ(m.Factors.size(), m.Labels.size());
            // Exact comparison is right here: 1.0 has an exact double form and the reference
            // factor is stored, not calculated. The other factors of the measure are amounts of
            // this unit, so 1 km counts as 1000 where the metre is 1.
            EXPECT_EQ(m.Factors[rowOf(m, e.reference)], 1.0);
            // A linear conversion divides by the target's factor, so zero would break it and a
            // negative factor would flip the sign. A NaN fails as well, because it compares false
            // with everything.
            for (double f : m.Factors)
                EXPECT_GT(f, 0.0);
        } else {
            // Temperature and vacuum rows are converted by their own formulas, so such a record
            // must carry no factors. The empty reference in its line above is never looked up.
            EXPECT_TRUE(m.Factors.empty());
        }
    }

    // Reading order means row by row, then by column. In the first group, mass (7) stands fourth
    // because its button is on row 1, column 4, while time (5) opens row 2 and so comes fifth.
    // Moving a button therefore changes both its record above and this list.
    const std::vector<int> groupCodes[] = {
        {1, 2, 3, 7, 5, 6, 13, 4, 12, 44, 15, 54},
        {10, 11, 36, 37, 39, 34, 35, 33, 20, 38, 14, 52},
        {9, 26, 8, 27, 47, 24, 25, 23},
        {28, 29, 30, 31, 21, 22, 17, 53, 16, 50, 51, 18, 32, 19, 48, 49},
        {40, 41, 42, 43, 45, 46},
    };
    ASSERT_EQ(measureGroups().size(), std::size(groupCodes));
    // Group numbers start at 1, hence the subtraction. The expected list is picked by the group's
    // own number, not by its position in measureGroups(). Copying Codes into a vector allows one
    // comparison of length, order and content.
    for (const MeasureGroup& g : measureGroups())
        EXPECT_EQ(std::vector<int>(g.Codes.begin(), g.Codes.end()), groupCodes[g.Number - 1])
            << g.Number;
    // The two spares, Button1 and Button2, on columns 3 and 4 of the radiation
    // group's second row.
    ASSERT_EQ(sparePlaces().size(), 2u);
    // The order of the two spares counts: index 0 must be column 3 and index 1 column 4.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(sparePlaces()[i].Group, 5);
        EXPECT_EQ(sparePlaces()[i].Row, 2);
        EXPECT_EQ(sparePlaces()[i].Column, static_cast<int>(i) + 3);
    }
}

TEST(Catalogue, LabelsUseOnlyTheIntendedCharacters) {
    for (const TMeasureInfo& m : allMeasures()) {
        // The set is new for each measure, so a label must be unique within its table but may
        // return in another one: m²/sec appears under both 22 and 31. Uniqueness matters because
        // rowOf stops at the first match and would never reach a second row of the same name.
        std::set<std::string_view> seen;
        for (std::string_view label : m.Labels) {
            SCOPED_TRACE(std::string(m.Caption) + " " + std::string(label));
            // An ASSERT, because front() and back() below are undefined on an empty string_view.
            ASSERT_FALSE(label.empty());
            EXPECT_NE(label.front(), ' ');
            EXPECT_NE(label.back(), ' ');
            // The micro sign U+00B5 is never used; "μ" is the Greek small letter mu.
            EXPECT_EQ(label.find("\xC2\xB5"), std::string_view::npos);
            EXPECT_TRUE(seen.insert(label).second) << "label repeated within its table";
        }
    }
    // Row 1 of the length table, spelled as UTF-8 bytes so that the two look-alike mu characters
    // cannot be confused in the source. These checks use fixed indexes and so pin the row order as
    // well as the spelling.
    EXPECT_EQ(measure(1).Labels[1], "\xCE\xBC"
                                    "m"); // U+03BC
    // The bytes CE B3 are the Greek small letter gamma, U+03B3.
    EXPECT_EQ(measure(39).Labels[3], "\xCE\xB3(gamma)");
    EXPECT_EQ(measure(15).Labels[0], "섭씨[℃]");
    EXPECT_EQ(measure(15).Labels[1], "화씨[℉]");
    EXPECT_EQ(measure(54).Labels[1], "Δ℃");
    EXPECT_EQ(measure(41).Labels[7], "mGy in air");
    EXPECT_EQ(measure(44).Labels[16], "psia");
}

TEST(Catalogue, GroupsHoldEveryButtonOnce) {
    std::set<int> codes;
    // Button rows per group, indexed by group number minus 1. They add up to 14, which at four
    // columns gives 56 places: 54 for the measures and two for the spares.
    int expectedRows[] = {3, 3, 2, 4, 2};
    std::string_view expectedLabels[] = {"Label5", "Label6", "Label7", "Label8", "Label9"};
    ASSERT_EQ(measureGroups().size(), 5u);
    for (const MeasureGroup& g : measureGroups()) {
        EXPECT_EQ(g.ButtonRows, expectedRows[g.Number - 1]);
        EXPECT_EQ(g.CaptionLabel, expectedLabels[g.Number - 1]);
        // An upper bound and not an equality, because a group need not be full: the fifth has 6
        // codes for its 2 × 4 = 8 places.
        EXPECT_LE(g.Codes.size(), static_cast<std::size_t>(g.ButtonRows * 4));
        codes.insert(g.Codes.begin(), g.Codes.end());
    }
    // The set counts a repeated code once, so a code entered in place of another leaves the total
    // short of MeasureCount.
    EXPECT_EQ(codes.size(), static_cast<std::size_t>(MeasureCount));
    // The spares take the places the buttons leave, none a button's.
    std::size_t places = 0;
    for (const MeasureGroup& g : measureGroups())
        places += static_cast<std::size_t>(g.ButtonRows * MeasureGroupColumns);
    // The count alone would still allow a spare to lie on top of a button while another place
    // stays empty. The loop below rules that out by comparing group, row and column together.
    EXPECT_EQ(codes.size() + sparePlaces().size(), places);
    for (const PanelPlace& p : sparePlaces())
        for (const TMeasureInfo& m : allMeasures())
            EXPECT_FALSE(m.Group == p.Group && m.ButtonRow == p.Row && m.ButtonColumn == p.Column)
                << m.Code;
    EXPECT_EQ(measureGroups()[0].Caption, "기본 및 자주 사용하는 도량형");
    EXPECT_EQ(measureGroups()[4].Caption, "방사선 관련 도량형");
    // Surface tension and specific weight stand side by side in the third group.
    EXPECT_EQ(measureGroups()[2].Codes[5], 24);
    EXPECT_EQ(measureGroups()[2].Codes[6], 25);
}

// The list of measures is two parallel arrays in code order, so the entry at index i belongs to
// code i + 1. Inserting or sorting entries in one array alone would pair names with the wrong
// codes.
TEST(Catalogue, MeasureListAndDefaultFavourites) {
    ASSERT_EQ(measureListNames().size(), static_cast<std::size_t>(MeasureCount));
    ASSERT_EQ(measureListCodes().size(), static_cast<std::size_t>(MeasureCount));
    for (int i = 0; i < MeasureCount; ++i) {
        EXPECT_EQ(measureListCodes()[i], i + 1);
        EXPECT_EQ(measureListNames()[i], measure(i + 1).ListName);
    }
    // The three entries whose list name differs from the caption. Their indexes 18, 29 and 50 are
    // codes 19, 30 and 51.
    EXPECT_EQ(measureListNames()[18], "열전달게수");
    EXPECT_EQ(measureListNames()[29], "비엔트로피");
    EXPECT_EQ(measureListNames()[50], "열저항률");
    // All other measures must use one text for both names. A change to a caption therefore has to
    // be made in the list name too, or the code has to join the exceptions here.
    for (int code = 1; code <= MeasureCount; ++code) {
        if (code != 19 && code != 30 && code != 51) {
            EXPECT_EQ(measure(code).ListName, measure(code).Caption) << code;
        }
    }

    // Parallel to the codes below, and in list order: 체적 is code 3 and 온도 is code 15. The names
    // have to match the list names of those codes.
    const std::string_view names[] = {"체적", "유량", "질량", "압력", "온도"};
    const std::int32_t codes[] = {3, 4, 7, 12, 15};
    ASSERT_EQ(defaultFavouriteNames().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(defaultFavouriteNames()[i], names[i]);
        EXPECT_EQ(defaultFavouriteCodes()[i], codes[i]);
    }
}

// The height of one atmosphere in the unit of each vacuum row. Rows 0 to 7 and rows 8 to 15 repeat
// the same eight figures, since the .V and .A forms of a unit share one atmosphere. Row 16 is
// psia, which has no .V partner. Exact comparison works because the figures are stored as written.
TEST(Catalogue, VacuumAtmosphereTable) {
    const double expected[] = {760,      76,       29.92126, 2.493438, 10332.27, 1033.227,
                               406.7823, 33.89852, 760,      76,       29.92126, 2.493438,
                               10332.27, 1033.227, 406.7823, 33.89852, 14.6963};
    ASSERT_EQ(vacuumAtmosphere().size(), 17u);
    for (std::size_t i = 0; i < 17; ++i)
        EXPECT_EQ(vacuumAtmosphere()[i], expected[i]) << i;
    EXPECT_EQ(measure(44).Labels[0], "mmHg.V");
    EXPECT_EQ(measure(44).Labels[8], "mmHg.A");
}

// Each vacuum row's atmosphere against one standard atmosphere converted through
// the pressure measure's own factors into the same unit ("psia" is psi): a figure
// copied wrongly into either table stands out.
TEST(Catalogue, VacuumAtmosphereAgreesWithThePressureTable) {
    const TMeasureInfo& vacuum = measure(VacuumCode);
    const TMeasureInfo& pressure = measure(12);
    // The source factor for the whole loop. For row 0, one atm(std) comes to about 759.99982 mmHg
    // against the stated 760, a relative gap of roughly 2.4e-7.
    const double atm = pressure.Factors[rowOf(pressure, "atm(std)")];
    for (std::size_t row = 0; row < vacuum.rowCount(); ++row) {
        const std::string_view label = vacuum.Labels[row];
        // Drops the two-character ending, so "mmHg.V" becomes "mmHg". The rest must be spelled
        // just as in the pressure table, otherwise rowOf throws. psia has no such ending and is
        // mapped by hand.
        const std::string unit =
            label == "psia" ? std::string("psi") : std::string(label.substr(0, label.size() - 2));
        SCOPED_TRACE(std::string(label) + " as " + unit);
        if (label != "psia") {
            // The row order carries meaning: rows before VacuumFirstAbsoluteRow must end in .V and
            // the later ones in .A. A row added in the wrong half fails here.
            EXPECT_EQ(label.substr(label.size() - 2), row < VacuumFirstAbsoluteRow ? ".V" : ".A");
        }
        const Extended expected = convertLinear(1, atm, pressure.Factors[rowOf(pressure, unit)]);
        const long double stated = vacuumAtmosphere()[row];
        // The limit is relative, so one figure serves both 2.49 and 10332. It has to leave room
        // for psia, whose 14.6963 lies about 2.4e-5 away from the converted value, near 14.6959.
        EXPECT_LE(absolute(stated - expected) / expected, 5e-5L)
            << stated << " against " << static_cast<double>(expected);
    }
}

// value × factor[from] / factor[to], checked against the mathematical value of
// the stored factors. A wrong digit in either factor moves the result far beyond
// the tolerance.
TEST(Catalogue, FactorsGiveTheDocumentedResults) {
    // One conversion with its expected result. The labels must match the table's spelling, and
    // expected must not be zero because the error is divided by it.
    struct Claim {
        int code;
        std::string_view from, to;
        Extended value;
        long double expected;
    };
    // The expected figures follow the factors as stored, with their rounding, and not the ideal
    // ratio. 100 km/hr is given as 27.77777778 m/sec; an endless 27.777... would be off by about
    // 8e-11 and fail the 1e-11 limit. Likewise 300 평 give 0.9999955 단보 and not 1. A factor stored
    // with more digits therefore needs new figures here.
    const Claim claims[] = {
        {1, "mile", "km", 1, 1.609344L},
        {1, "리", "km", 1, 0.4L},
        {2, "평", "단보", 300, 0.99999550002026L},
        {2, "acre", "ha", 1, 0.4046873L},
        {3, "말", "되", 1, 10},
        {3, "gal(US)", "liter", 1, 3.785412L},
        {7, "근", "돈", 1, 160},
        {7, "lb(pound)", "gram", 1, 453.5924L},
        {5, "year", "d(day)", 1, 365},
        {5, "(항성)day", "h(hour)", 1, 23.9344694444L},
        {6, "km/hr", "m/sec", 100, 27.77777778L},
        {6, "knot", "km/hr", 1, 1.85199999969184L},
        {1, "Mpc", "fermi", 1, 3.085678e37L},
        {2, "barn", "mile²", 1, 3.8610217499e-35L},
        {4, "m³/hr", "liter/min", 1, 16.666666664666L},
        {4, "barrel/sec", "liter/sec", 1, 158.9873L},
        {4, "barrel/day", "liter/day", 1, 158.98730117596L},
        {12, "atm(std)", "mmHg", 1, 759.99981998523L},
        {12, "kg/cm²", "psi", 1, 14.223343911902L},
        {12, "bar", "kPa", 1, 100},
        {13, "원", "도", 1, 360},
        {13, "rad", "도", 1, 57.295777777777778L},
        {13, "grade(gon)", "도", 1, 0.9L},
        {13, "mil", "도", 1, 0.05625L},
        {54, "Δ℃", "Δ℉", 1, 1.8L},
        {54, "Δ℉", "ΔK", 10, 5.5555555555555555556L},
        {10, "kWh", "MJ", 1, 3.6L},
        {10, "kcal", "BTU", 1, 3.968320164995L},
        {10, "cal", "cal(th)", 1, 1.000669216061L},
        {11, "냉동톤", "kW", 1, 3.516853L},
        {11, "Hp(Elect)", "W(Watts)", 1, 746},
        {34, "F(farad)", "μF", 1, 1000000},
        {34, "μF", "pF", 1, 1000000},
        {39, "T(Tesla)", "G(Gauss)", 1, 10000},
        {33, "Wb(weber)", "Mx(Maxwell)", 1, 100000000},
        {20, "Hz", "rpm", 1, 59.99997421691L},
        {14, "ft-cd", "lux", 1, 10.76391L},
        {14, "flame", "ft-cd", 1, 4.000000155148L},
        {35, "Ah", "C(Coulomb)", 1, 3600},
        {38, "stH", "H(Henry)", 1, 898755200000},
        {9, "kg.f", "N", 1, 9.80665L},
        {9, "J/cm", "N", 1, 100},
        {9, "ton.f(US)", "kip", 1, 1.99999977519L},
        {26, "ft³/lb", "m³/kg", 1, 0.062427974L},
        {26, "yd³/ton(US)", "yd³/ton(UK)", 1, 1.11999968105L},
        {8, "gram/cm³", "lb/ft³", 1, 62.427973725314L},
        {8, "lb/inch³", "gram/cm³", 1, 27.6799L},
        {27, "kWh/kg-℃", "kJ/kg-℃", 1, 3600},
        {47, "g", "ft/sec²", 1, 32.174048556430L},
        {47, "g", "gal", 1, 980.665L},
        {24, "lb.f/in", "lb.f/ft", 1, 12},
        {24, "N/m", "dyne/cm", 1, 1000},
        {25, "kg.f/m³", "dyne/cm³", 1, 0.980665L},
        {23, "kg.f-cm", "kg.f-m", 100, 1},
        {23, "lb.f-ft", "lb.f-in", 1, 12.000003540299L},
        {40, "Ci", "GBq", 1, 37},
        {40, "Bq", "dpm", 1, 59.999999999988L},
        {41, "R", "mC/kg", 1, 0.258L},
        {41, "R", "mGy in air", 1, 8.73000017866L},
        {42, "mrem", "mSv", 100, 1},
        {43, "rad", "mGy", 1, 10},
        {45, "μCi/cm²", "dpm/100cm²", 1, 221999999.97558L},
        {46, "μCi/cm³", "MBq/m³", 1, 37000},
        {46, "MBq/m³", "μCi/cm³", 1, 1 / 37000.0L},
        {28, "kg/hr", "ton/hr", 1000, 0.99999999999208L},
        {28, "lb/sec", "kg/sec", 1, 0.4535924L},
        {29, "BTU/lb", "kJ/kg", 1, 2.326L},
        {30, "BTU/lb-℉", "kJ/kg-℃", 1, 4.1868L},
        {31, "ft²/sec", "cm²/sec", 1, 929.0304L},
        {31, "ft²/hr", "m²/sec", 1, 0.0000258064L},
        {31, "in²/sec", "m²/sec", 1, 0.0006451613L},
        {21, "P(Poise)", "cP", 1, 100},
        {21, "kg.f-sec/m²", "P(Poise)", 1, 98.0665L},
        {22, "St(Stokes)", "cSt", 1, 100},
        {22, "ft²/hr", "m²/sec", 1, 0.000025806L},
        {22, "in²/sec", "m²/sec", 1, 0.00064516L},
        {17, "cal/sec-cm-℃", "kcal/m-hr-℃", 1, 360},
        {17, "W/cm-℃", "W/m-K", 1, 100},
        {53, "perm(0℃)", "perm(23℃)", 1, 0.99584004177L},
        {16, "kcal/hr-m²", "W/m²", 1, 1.163L},
        {16, "cal/sec-cm²", "W/cm²", 1, 4.1868L},
        {16, "cal(th)/sec-cm²", "cal(th)/min-cm²", 1, 60.000002868L},
        {50, "℉-hr/BTU", "K/W", 1, 1.895634L},
        {51, "℉-hr-ft²/BTU-in", "m-K/W", 1, 6.933472L},
        {18, "Btu/ft³-hr", "W/m³", 1, 10.349708L},
        {32, "kcal/℃", "kJ/-℃", 1, 4.1868L},
        {32, "cal/℃", "kcal/℃", 1000, 1},
        {32, "BTU/℉", "kJ/-℃", 1, 1.899101L},
        {19, "Btu/hr-ft²-℉", "W/m²-℃", 1, 5.678263L},
        {48, "cal/cm²", "J/m²", 1, 41868},
        {49, "clo", "m²-K/W", 1, 0.155L},
        {49, "m²-K/W", "℉-hr-ft²/BTU", 1, 5.6782628149874341L},
    };
    for (const Claim& c : claims) {
        const TMeasureInfo& m = measure(c.code);
        // Names the measure and both units in a failure message, as the measure's code alone would
        // not tell its claims apart.
        SCOPED_TRACE(std::string(m.Caption) + ": " + std::string(c.from) + " -> " +
                     std::string(c.to));
        // A label that is not in the measure's table makes rowOf throw, which ends the test at
        // that claim.
        const Extended result =
            convertLinear(c.value, m.Factors[rowOf(m, c.from)], m.Factors[rowOf(m, c.to)]);
        // The documented figures carry 9 to 14 significant digits.
        EXPECT_LE(absolute(result - c.expected) / c.expected, 1e-11L)
            << static_cast<double>(result);
    }
}

// Two figures mended against their definitions, each derived here from other
// rows or from exact constants, not from the factor under test.
TEST(Catalogue, MendedFactorsFollowTheirDefinitions) {
    const TMeasureInfo& volume = measure(3);
    // The imperial bushel is 8 imperial gallons (36.36872 L exactly).
    const long double galUk = volume.Factors[rowOf(volume, "gal(UK)")];
    const long double bushelUk = volume.Factors[rowOf(volume, "bushel(UK)")];
    // Both factors are doubles, each up to about 1.1e-16 away from its decimal figure in relative
    // terms. The limit of 1e-15 allows for that rounding but for no wrong digit.
    EXPECT_LE(std::fabs(bushelUk - 8 * galUk) / (8 * galUk), 1e-15L) << bushelUk;

    // 1 μCi = 1e-6 × 3.7e10 Bq, and 1 cm² = 1e-4 m², so 1 μCi/cm² = 3.7e8 Bq/m².
    const TMeasureInfo& surface = measure(45);
    const long double perMicroCurie = 1e-6L * 3.7e10L / 1e-4L;
    // μCi/cm² is the reference row with factor 1, so the result is simply 1 divided by the Bq/m²
    // factor. That factor has to be close to 1 / 3.7e8, about 2.7027e-9.
    const Extended bqPerM2 = convertLinear(1, surface.Factors[rowOf(surface, "μCi/cm²")],
                                           surface.Factors[rowOf(surface, "Bq/m²")]);
    EXPECT_LE(absolute(bqPerM2 - perMicroCurie) / perMicroCurie, 1e-12L)
        << static_cast<double>(bqPerM2);
    // 1 dpm/100cm² is 1/60 Bq on 0.01 m², so 5/3 Bq/m², through the dpm row.
    const Extended fromDpm = convertLinear(1, surface.Factors[rowOf(surface, "dpm/100cm²")],
                                           surface.Factors[rowOf(surface, "Bq/m²")]);
    // The limit is looser than the one above because the dpm factor is stored with fewer good
    // digits. The claim for μCi/cm² to dpm/100cm² gives 221999999.97558 where the definition gives
    // 222000000, a gap of about 1.1e-10.
    EXPECT_LE(absolute(fromDpm - 5.0L / 3) / (5.0L / 3), 1e-9L) << static_cast<double>(fromDpm);
}

// Units that are equal by definition or by another name must hold the very same double, not merely
// close ones. The conversion still multiplies and divides, so a value can come back one unit of
// the last place off even between such rows.
TEST(Catalogue, RowsThatShareAFactorConvertOneToOne) {
    const struct {
        int code;
        // Two or more labels of one measure. The first is the one the others are compared with, so
        // a failure on all later labels of a line points to the first.
        std::vector<std::string_view> labels;
    } synonyms[] = {
        {1, {"mile(UK)", "해리"}},
        {2, {"hm²", "ha"}},
        {3, {"cc", "ml", "cm³"}},
        {3, {"m³", "st(stere)"}},
        {12, {"mbar", "hPa"}},
        {12, {"μbar", "dyne/cm²"}},
        {12, {"mmHg", "torr"}},
        {12, {"kg/cm²", "at(tech atm)"}},
        {12, {"kg/m²", "mmWTR"}},
        {12, {"cmWTR", "g/cm²"}},
        {13, {"원", "turn", "revolution"}},
        {54, {"Δ℃", "ΔK"}},
        {54, {"Δ℉", "ΔR"}},
        {10, {"J", "N-m", "W-sec"}},
        {10, {"dyne-cm", "erg"}},
        {11, {"BTU/hr", "BTU(th)/h"}},
        {11, {"kcal/min", "kcal(th)/min"}},
        {36, {"abA", "Bi(biot)"}},
        {35, {"stC", "Fr(Franklin)"}},
        {14, {"lux", "m.cdl", "lm/m²"}},
        {14, {"ft-cd", "lm/ft²"}},
        {9, {"J/m", "N"}},
        {26, {"liter/kg", "cm³/g"}},
        {27, {"kcal/kg-℃", "cal/g-℃", "BTU/lb-℉"}},
        {27, {"BTU(th)/lb-℉", "cal(th)/g-℃"}},
        {40, {"Bq", "dps"}},
        {29, {"cal/g", "kcal/kg"}},
        {30, {"cal/g-℃", "kcal/kg-℃", "BTU/lb-℉"}},
        {30, {"BTU(th)/lb-℉", "cal(th)/g-K"}},
        {21, {"Pa-sec", "N-sec/m²", "kg/m-sec"}},
        {21, {"pdl-sec/ft²", "lb.m/sec-ft"}},
        {21, {"lb.f-sec/ft²", "slug/sec-ft"}},
        {48, {"cal(th)/cm²", "langley"}},
    };
    for (const auto& s : synonyms) {
        const TMeasureInfo& m = measure(s.code);
        // The first pass compares the first label with itself. That proves nothing about its
        // factor, but rowOf still has to find the label.
        for (std::string_view label : s.labels)
            EXPECT_EQ(m.Factors[rowOf(m, label)], m.Factors[rowOf(m, s.labels[0])])
                << m.Caption << " " << label;
    }
}
