// The alias table. An entry names a unit by its row's label, or the measure by its
// caption. Measure entries carry the measure's English names; unit entries the unit's
// English names, symbols as typed on a plain keyboard and Korean words: loanword
// spellings as Koreans write them (킬로/키로, 리터/리타), Hangul readings of symbols
// (케이피에이, 엠엠에이치지) and the words of a trade (헤베, 돈쭝, 평형, 수주). Case,
// blanks, "." and parentheses do not matter to the finder, nor "²" against "2" or
// "^2", so "sq m" also stands for "SQ.M" and "sq-m" would not.
//
// The table the finder reads is `Written` below with the compounds of `Compounds`
// added to the entries they name, composed at compile time: the Korean names of every
// length unit give its area, volume, speed and flow units their Sino-Korean and spoken
// names (제곱인치, 입방피트, 시속마일, 분당루베), so that a new length unit with its
// Korean names gets them with no second edit. Written entries do not repeat a
// compound.
#include "aliases.h"

#include "catalogue/tables/basic.h"
#include "catalogue/tables/flow_pressure.h"

#include <array>
#include <cstddef>
#include <iterator>

namespace telvaro {
namespace {

// Each entry holds the measure's code, a label and the names, with "|" only between names, since a
// "|" at either end would count as one more, empty name. Adjacent string literals are one string:
// the line break in the entry of "km" separates nothing, so the "|" or the blank of a split name
// has to stand inside one of the halves. The same label may stand under several measures, as "mil"
// does under 1 and 13, and only the code tells them apart. The names written here are also the raw
// material of the compounds, so adding a Korean name to a length or volume unit may lengthen other
// entries too.
constexpr UnitAlias Written[] = {
    // 1 길이
    {1, "길이", "length|distance|거리"},
    {1, "nm", "nanometre|nanometer|나노미터|나노"},
    {1, "μm", "micrometre|micrometer|micron|um|마이크로미터|미크론|마이크론|마이크로"},
    {1, "mm", "millimetre|millimeter|밀리미터|밀리|미리|밀리메타|미리미터|엠엠"},
    {1, "cm", "centimetre|centimeter|센티미터|센티|센치|센티메타|센치미터|씨엠"},
    {1, "m(meter)", "metre|meters|metres|미터|메타|메터|미타"},
    {1, "km",
     "kilometre|kilometer|kilometres|kilometers|킬로미터|킬로|키로|키로미터|킬로메타|키로메타|"
     "케이엠"},
    {1, "in(inch)", "inches|인치"},
    {1, "ft(feet)", "foot|피트|푸트|피이트"},
    {1, "yd(yard)", "yards|야드|야아드|야드즈"},
    {1, "mil", "thou|밀"},
    {1, "mile", "miles|statute mile|mi|마일|마일즈|마이루"},
    {1, "Aungstrom", "angstrom|ångström|Å|옹스트롬|옹스트럼|앙스트롬|옹그스트롬"},
    {1, "fermi", "femtometre|femtometer|fm|페르미|펨토미터"},
    {1, "pc(parsec)", "parsecs|파섹|파아섹"},
    {1, "kpc", "kiloparsec|킬로파섹"},
    {1, "Mpc", "megaparsec|메가파섹"},
    {1, "AU(천문학단위)", "astronomical unit|ua|천문단위|에이유"},
    {1, "fathom", "fathoms|패덤|파덤|패덤즈"},
    {1, "rod", "rods|pole|perch|로드"},
    {1, "furlong", "furlongs|퍼롱|펄롱"},
    {1, "mile(US survey)", "us survey mile|survey mile"},
    {1, "mile(UK)", "uk mile|admiralty mile"},
    {1, "자", "ja|cheok|척"},
    {1, "간", "gan|kan|칸"},
    {1, "리", "ri|li|korean mile"},
    {1, "광년", "light year|light-year|ly|라이트이어"},
    {1, "chain", "chains|ch|체인"},
    {1, "해리", "nautical mile|nmi|노티컬마일|해상마일|마일(해리)"},
    {1, "ft(US survey)", "us survey foot|survey foot|survey feet"},

    // 2 면적
    {2, "면적", "area|넓이"},
    {2, "barn", "barns|b|반"},
    {2, "hm²", "square hectometre|square hectometer|sq hm"},
    {2, "nm²", "square nanometre|square nanometer|sq nm"},
    {2, "μm²", "square micrometre|square micrometer|um2|sq um"},
    {2, "mm²", "square millimetre|square millimeter|sq mm|sqmm"},
    {2, "cm²", "square centimetre|square centimeter|sq cm|sqcm"},
    {2, "m²", "square metre|square meter|square metres|square meters|sq m|sqm|헤베"},
    {2, "km²", "square kilometre|square kilometer|sq km|sqkm"},
    {2, "in²", "square inch|square inches|sq in|sqin"},
    {2, "ft²", "square foot|square feet|sq ft|sqft|sf"},
    {2, "yd²", "square yard|square yards|sq yd|sqyd"},
    {2, "mile²", "square mile|square miles|sq mi|sq mile|mi2"},
    {2, "chain²", "square chain|sq ch"},
    {2, "acre", "acres|ac|에이커|에이카|에이커스"},
    {2, "a(are)", "ares|아르|아아르"},
    {2, "ha", "hectare|hectares|헥타르|헥타아르|헥타|헥터|헥타알"},
    {2, "rod²", "square rod|sq rod|square perch"},
    {2, "rood", "roods"},
    {2, "평방자", "pyeongbangja|square ja|제곱자"},
    {2, "단보", "danbo|tanbo|단"},
    {2, "평", "pyeong|pyong|ping|tsubo|평형|평수|건평|대지평|실평수|전용평|공급평|분양평수|坪"},
    {2, "정보", "jeongbo|chongbo"},
    {2, "circular mil", "cmil|circ mil|서큘러밀"},

    // 3 체적
    {3, "체적", "volume|capacity|부피|용적"},
    {3, "cc", "시시|씨씨|씨시"},
    {3, "ml", "millilitre|milliliter|mL|밀리리터|밀리리타|미리리터|엠엘|밀리"},
    {3, "cl", "centilitre|centiliter|cL|센티리터|센티리타"},
    {3, "cm³", "cubic centimetre|cubic centimeter|cu cm|ccm"},
    {3, "dl(deciL)", "decilitre|deciliter|dL|데시리터|데시리타|데시"},
    {3, "liter", "litre|litres|liters|l|ltr|리터|리타|릿터|리트르|엘"},
    {3, "m³", "cubic metre|cubic meter|cu m|cbm|루베"},
    {3, "gal(UK)", "imperial gallon|uk gallon|imp gal|gallon uk|영국갤런|임페리얼갤런"},
    {3, "gal(US)", "us gallon|gallon|gallons|gallon us|갤런|갤론|미국갤런|가론"},
    {3, "in³", "cubic inch|cubic inches|cu in|cid"},
    {3, "ft³", "cubic foot|cubic feet|cu ft|cf|cft"},
    {3, "yd³", "cubic yard|cubic yards|cu yd"},
    {3, "barrel(US)", "barrel|barrels|bbl|oil barrel|배럴|바렐|배럴즈"},
    {3, "bushel(US)", "us bushel|bushel|bu|부셸|부쉘"},
    {3, "liq pt(US)", "pint|pints|us pint|pt|파인트"},
    {3, "fl oz(US)", "fluid ounce|us fluid ounce|floz|oz fl|액량온스|플루이드온스|액체온스"},
    {3, "bushel(UK)", "imperial bushel|uk bushel"},
    {3, "gill(UK)", "imperial gill|uk gill"},
    {3, "gill(US)", "us gill|gill"},
    {3, "liq qt(US)", "quart|quarts|us quart|qt|쿼트|쿼터"},
    {3, "cup(US)", "cup|cups|us cup|컵|계량컵|컵(미국)"},
    {3, "홉", "hop|hob"},
    {3, "되", "doe|toe"},
    {3, "말", "mal"},
    {3, "acre-ft", "acre foot|acre feet|acre-foot|af|에이커피트"},
    {3, "cord(128ft³)", "cord|cords"},
    {3, "mile³", "cubic mile|cu mi"},
    {3, "fl oz(UK)", "imperial fluid ounce|uk fluid ounce"},
    {3, "peck(US)", "peck|pecks|pk|펙"},
    {3, "st(stere)", "steres"},
    {3, "tablespoon", "tbsp|tbs|큰술|테이블스푼|큰스푼|밥숟가락|테이블스픈|테스"},
    {3, "teaspoon", "tsp|작은술|티스푼|작은스푼|찻숟가락|티스픈|차스푼"},

    // 4 유량
    {4, "유량", "flow|flow rate|volume flow|volumetric flow rate|discharge"},
    {4, "cm³/hr", "cc/h|cm3/h|cubic centimetre per hour"},
    {4, "cm³/min", "cc/min|ccm|sccm|cubic centimetre per minute"},
    {4, "cm³/sec", "cc/s|cm3/s|cubic centimetre per second"},
    {4, "m³/day", "m3/d|cmd|cubic metre per day|하루루베|일일루베|일당루베"},
    {4, "m³/hr", "m3/h|cmh|cubic metre per hour|씨엠에이치|시간당루베"},
    {4, "m³/min", "cmm|cubic metre per minute|씨엠엠|분당루베"},
    {4, "m³/sec", "m3/s|cms|cumec|cubic metre per second"},
    {4, "liter/day", "l/d|l/day|litre per day|하루리터|일일리터"},
    {4, "liter/hr", "l/h|lph|litre per hour|시간당리터"},
    {4, "liter/min", "l/min|lpm|litre per minute|엘피엠|분당리터"},
    {4, "liter/sec", "l/s|lps|litre per second|초당리터"},
    {4, "gal/day(US)", "gpd|gallon per day"},
    {4, "gal/hr(US)", "gph|gallon per hour"},
    {4, "gal/min(US)", "gpm|gallon per minute|분당갤런|갤런퍼미닛|지피엠"},
    {4, "gal/sec(US)", "gps|gallon per second"},
    {4, "gal/day(UK)", "imperial gallon per day"},
    {4, "gal/hr(UK)", "imperial gallon per hour"},
    {4, "gal/min(UK)", "imperial gallon per minute|igpm"},
    {4, "gal/sec(UK)", "imperial gallon per second"},
    {4, "ft³/hr", "cfh|cubic foot per hour"},
    {4, "ft³/min", "cfm|cubic foot per minute|씨에프엠"},
    {4, "ft³/sec", "cfs|cusec|cubic foot per second"},
    {4, "yd³/hr", "cubic yard per hour"},
    {4, "yd³/min", "cubic yard per minute"},
    {4, "yd³/sec", "cubic yard per second"},
    {4, "barrel/day", "bpd|bbl/d|barrels per day"},
    {4, "barrel/hr", "bbl/h|barrels per hour"},
    {4, "barrel/min", "bbl/min|barrels per minute"},
    {4, "barrel/sec", "bbl/s|barrels per second"},
    {4, "in³/min", "cubic inch per minute"},

    // 5 시간
    {5, "시간", "time|duration"},
    {5, "femtoSec", "femtosecond|fs|펨토초"},
    {5, "PicoSec", "picosecond|ps|피코초"},
    {5, "NanoSec", "nanosecond|ns|나노초"},
    {5, "μsec", "microsecond|μs|us|마이크로초"},
    {5, "MiliSec", "millisecond|ms|밀리초"},
    {5, "s(sec)", "second|seconds|secs|초|세컨드|세크|세컨"},
    {5, "m(min)", "minute|minutes|mins|분|미닛"},
    {5, "h(hour)", "hours|hr|hrs|시|아워"},
    {5, "d(day)", "days|일|날|하루|데이"},
    {5, "wk(week)", "weeks|w|주"},
    {5, "month(30일)", "months|mo|달|개월"},
    {5, "year", "years|yr|y|a|년|해|연"},
    {5, "decade", "decades|십년"},
    {5, "century", "centuries|세기"},
    {5, "millenium", "millennium|millennia|천년"},
    {5, "(항성)sec", "sidereal second"},
    {5, "(항성)min", "sidereal minute"},
    {5, "(항성)hr", "sidereal hour"},
    {5, "(항성)day", "sidereal day|항성일"},
    {5, "(항성)year", "sidereal year|항성년"},
    {5, "(회귀)year", "tropical year|solar year|회귀년|태양년"},
    {5, "shake", "shakes"},

    // 6 속도
    {6, "속도", "velocity|speed|속력"},
    {6, "cm/hr", "cm/h|centimetre per hour"},
    {6, "cm/min", "centimetre per minute"},
    {6, "cm/sec", "cm/s|centimetre per second"},
    {6, "ft/hr", "ft/h|foot per hour|feet per hour"},
    {6, "ft/min", "fpm|foot per minute|feet per minute"},
    {6, "ft/sec", "ft/s|fps|foot per second|feet per second"},
    {6, "m/hr", "m/h|metre per hour|meter per hour"},
    {6, "m/min", "metre per minute|meter per minute"},
    {6, "m/sec", "m/s|mps|metre per second|meter per second"},
    {6, "km/hr",
     "km/h|kmh|kph|kmph|kilometre per hour|kilometer per hour|시속|케이피에이치|킬로미터매시"},
    {6, "km/min", "kilometre per minute|kilometer per minute"},
    {6, "km/sec", "km/s|kilometre per second|kilometer per second"},
    {6, "mile/hr", "mph|mi/h|mile per hour|miles per hour|엠피에이치|마일매시"},
    {6, "mile/min", "mi/min|mile per minute"},
    {6, "mile/sec", "mi/s|mile per second"},
    {6, "inch/min", "in/min|inch per minute"},
    {6, "inch/sec", "in/s|ips|inch per second"},
    {6, "yard/hr", "yd/h|yard per hour"},
    {6, "yard/min", "yd/min|yard per minute"},
    {6, "yard/sec", "yd/s|yard per second"},
    {6, "knot", "knots|kn|kt|kts|노트|놋트|놋|노트(속도)"},
    {6, "knot(UK)", "uk knot|admiralty knot"},
    {6, "음속", "speed of sound|sound|mach|마하|소리의속도"},
    {6, "광속", "speed of light|light speed|빛의속도|광속도"},

    // 7 질량
    {7, "질량", "mass|weight|무게|중량"},
    {7, "μg", "microgram|mcg|ug|마이크로그램|마이크로그람|미크로그램|엠씨지|마이크로"},
    {7, "mg", "milligram|milligrams|밀리그램|밀리그람|미리그램|미리그람|엠지"},
    {7, "cg", "centigram|centigrams|센티그램"},
    {7, "gram", "grams|g|gm|그램|그람|그라무|지"},
    {7, "kg", "kilogram|kilograms|kilo|kilos|킬로그램|키로|키로그램|키로그람|킬로|케이지"},
    {7, "ton(metric)", "tonne|tonnes|metric ton|t|톤|메트릭톤|미터톤|톤(미터)|티"},
    {7, "ton(UK)", "long ton|imperial ton|uk ton|영국톤|롱톤"},
    {7, "ton(US)", "short ton|us ton|미국톤|숏톤|쇼트톤"},
    {7, "dalton", "da|u|amu|atomic mass unit|달톤|돌턴"},
    {7, "dyne", "dyn"},
    {7, "grain", "grains|gr|그레인"},
    {7, "carat(metric)", "carat|carats|ct|캐럿|캐롯|카라트|캐럿트|카랏|캐랏|씨티"},
    {7, "lb(pound)", "pounds|lbs|파운드|파운즈|폰드|엘비"},
    {7, "oz(ounce)", "ounces|온스|온쓰|온즈|오즈"},
    {7, "slug", "slugs|슬러그"},
    {7, "돈", "don|mon|momme|돈쭝|돈중|돈쫑"},
    {7, "냥", "nyang|tael|냥쭝|냥중"},
    {7, "근", "geun|kun|catty|근량"},
    {7, "관", "gwan|kwan|관쭝"},
    {7, "pennyweight", "dwt|pennyweights|페니웨이트"},

    // 8 밀도
    {8, "밀도", "density|mass density"},
    {8, "gram/cm³", "g/cm3|g/cc|gram per cubic centimetre|그램퍼시시|그램퍼세제곱센티미터"},
    {8, "kg/m³",
     "kilogram per cubic metre|kilogram per cubic meter|킬로그램퍼세제곱미터|킬로그램퍼루베"},
    {8, "lb/ft³", "pcf|pound per cubic foot"},
    {8, "lb/inch³", "lb/in3|pound per cubic inch"},
    {8, "lb/gal(UK)", "pound per imperial gallon"},
    {8, "lb/gal(US)", "lb/gal|ppg|pound per gallon"},
    {8, "lb/yd³", "pound per cubic yard"},
    {8, "ton/yd³(US)", "short ton per cubic yard"},
    {8, "ton/yd³(UK)", "long ton per cubic yard"},
    {8, "oz/gal(US)", "ounce per gallon"},
    {8, "oz/gal(UK)", "ounce per imperial gallon"},
    {8, "oz/in³", "ounce per cubic inch"},
    {8, "slug/ft³", "slug per cubic foot"},
    {8, "grain/gal(US)", "gpg|grain per gallon"},

    // 9 힘
    {9, "힘", "force"},
    {9, "dyne", "dyn|dynes|다인|다인즈"},
    {9, "g.f", "gram-force|gram force|gf|그램힘|그램중|그램포스"},
    {9, "kg.f",
     "kilogram-force|kilogram "
     "force|kgf|kp|kilopond|킬로그램힘|킬로그램중|키로그램중|킬로그램포스|키로그램힘|케이지에프"},
    {9, "J/cm", "joule per centimetre"},
    {9, "J/m", "joule per metre"},
    {9, "mN", "millinewton"},
    {9, "N", "newton|newtons|뉴턴|엔"},
    {9, "kN", "kilonewton|kilonewtons|킬로뉴턴|키로뉴턴|케이엔"},
    {9, "lb.f", "pound-force|pound force|lbf|파운드힘|파운드포스|파운드중"},
    {9, "oz.f", "ounce-force|ounce force|ozf|온스힘|온스포스"},
    {9, "poundal", "pdl|poundals"},
    {9, "ton.f(UK)", "long ton-force|tonf uk"},
    {9, "ton.f(US)", "short ton-force|tonf|tonf us"},
    {9, "kip", "kips|kilopound|kilopound-force|klbf|킵"},

    // 10 에너지
    {10, "에너지", "energy|work|heat|열량"},
    {10, "amu", "atomic mass unit energy"},
    {10, "BTU", "british thermal unit|btu it|btu iso|비티유|브리티시열량단위"},
    {10, "BTU(th)", "thermochemical btu"},
    {10, "BTU(mean)", "mean btu"},
    {10, "BTU(39℉)", "btu 39f"},
    {10, "BTU(59℉)", "btu 59f"},
    {10, "BTU(60℉)", "btu 60f"},
    {10, "cal", "calorie|calories|small calorie|칼로리|카로리|캘로리|칼로리(열량)"},
    {10, "cal(th)", "thermochemical calorie"},
    {10, "cal(mean)", "mean calorie"},
    {10, "kcal",
     "kilocalorie|kilocalories|large calorie|food "
     "calorie|킬로칼로리|키로카로리|킬로카로리|키로칼로리|킬로칼|키로칼|대칼로리"},
    {10, "dyne-cm", "dyne centimetre|dyn cm"},
    {10, "erg", "ergs|에르그"},
    {10, "eV", "electronvolt|electron volt|electronvolts|전자볼트|일렉트론볼트|이브이"},
    {10, "keV", "kiloelectronvolt"},
    {10, "MeV", "megaelectronvolt"},
    {10, "J", "joule|joules|줄|주울"},
    {10, "kJ", "kilojoule|kilojoules|킬로줄|킬로주울|키로줄"},
    {10, "MJ", "megajoule|megajoules|메가줄|메가주울"},
    {10, "GJ", "gigajoule|gigajoules|기가줄"},
    {10, "g.f-cm", "gram-force centimetre|gf cm"},
    {10, "N-m", "newton metre|newton meter|Nm|N m"},
    {10, "Wh", "watt hour|watt-hour|watt hours|와트시|와트아워"},
    {10, "W-sec", "watt second|watt-second|Ws"},
    {10, "kWh",
     "kilowatt hour|kilowatt-hour|kilowatt hours|kw "
     "h|킬로와트시|킬로와트아워|키로와트시|키로와트아워"},
    {10, "MWh", "megawatt hour|megawatt-hour|메가와트시"},
    {10, "GWh", "gigawatt hour|gigawatt-hour|기가와트시"},
    {10, "lb.f-in", "inch-pound|inch pound|in lbf"},
    {10, "lb.f-ft", "foot-pound|foot pound|ft lbf|ft-lb"},
    {10, "oz.f-in", "inch-ounce|in ozf"},
    {10, "Hp-hr(Elect)", "horsepower hour|hp h|hph|마력시(전기)|영마력시"},
    {10, "kg.f-m", "kilogram-force metre|kgf m|kgm"},
    {10, "PSh", "metric horsepower hour|ps h|마력시|불마력시"},
    {10, "poundal-ft", "foot-poundal|ft pdl"},
    {10, "therm(EU)", "eu therm|ec therm"},
    {10, "therm(US)", "us therm|therm|thm|썸"},
    {10, "ton of TNT", "tnt|tons of tnt|tonne of tnt|티엔티|티엔티톤"},

    // 11 동력
    {11, "동력", "power|공률|일률|전력"},
    {11, "BTU/hr", "btu/h|btuh|btu per hour|비티유에이치|비티유퍼아워"},
    {11, "BTU/min", "btu per minute"},
    {11, "BTU/sec", "btu/s|btu per second"},
    {11, "cal/sec", "cal/s|calorie per second"},
    {11, "kcal/sec", "kcal/s|kilocalorie per second"},
    {11, "kcal/min", "kilocalorie per minute"},
    {11, "kcal/hr",
     "kcal/h|kilocalorie per "
     "hour|시간당킬로칼로리|킬로칼로리퍼아워|킬로칼로리매시|키로카로리퍼아워"},
    {11, "W(Watts)", "watt|와트|왓트|와트(W)"},
    {11, "kW", "kilowatt|kilowatts|킬로와트|키로와트|킬로왓트"},
    {11, "MW", "megawatt|megawatts|메가와트|메가왓트"},
    {11, "mW", "milliwatt|milliwatts|밀리와트"},
    {11, "Hp(Boiler)", "boiler horsepower|bhp boiler|보일러마력"},
    {11, "Hp(Elect)", "electrical horsepower|electric horsepower|hp e|전기마력"},
    {11, "Hp(metric)", "metric horsepower|hp m|cv|미터마력"},
    {11, "Hp(water)", "water horsepower|수마력"},
    {11, "erg/sec", "erg/s|erg per second"},
    {11, "kg.f-m/sec", "kgf m/s|kilogram-force metre per second"},
    {11, "lb.f-ft/min", "ft lbf/min|foot-pound per minute"},
    {11, "lb.f-ft/sec", "ft lbf/s|foot-pound per second"},
    {11, "poundal-ft/sec", "foot-poundal per second"},
    {11, "prony", "prony brake"},
    {11, "냉동톤",
     "refrigeration ton|ton of refrigeration|tr|rt|usrt|알티|유에스알티|미국냉동톤|냉동 톤"},
    {11, "PS", "pferdestärke|마력|불마력|프랑스마력|피에스"},
    {11, "Hp(UK)",
     "horsepower|hp|imperial horsepower|mechanical horsepower|영마력|영국마력|에이치피"},
    {11, "lb.f-ft/hr", "ft lbf/h|foot-pound per hour"},
    {11, "BTU(th)/h", "thermochemical btu per hour"},
    {11, "BTU(th)/min", "thermochemical btu per minute"},
    {11, "BTU(th)/sec", "thermochemical btu per second"},
    {11, "cal(th)/min", "thermochemical calorie per minute"},
    {11, "cal(th)/sec", "thermochemical calorie per second"},
    {11, "kcal(th)/min", "thermochemical kilocalorie per minute"},
    {11, "kcal(th)/sec", "thermochemical kilocalorie per second"},

    // 12 압력
    {12, "압력", "pressure|stress"},
    {12, "atm(std)", "atmosphere|standard atmosphere|atmospheres|기압|에이티엠|표준기압|대기압"},
    {12, "bar", "bars|바|바아"},
    {12, "mbar", "millibar|millibars|mb|밀리바|밀리바아"},
    {12, "μbar", "microbar|ubar"},
    {12, "dyne/cm²", "dyn/cm2|barye"},
    {12, "mmHg",
     "millimetre of mercury|millimeter of mercury|mm "
     "hg|수은주밀리미터|엠엠에이치지|밀리미터수은주|수은주밀리|밀리수은주"},
    {12, "cmHg", "centimetre of mercury|cm hg|수은주센티미터|씨엠에이치지"},
    {12, "inHg", "inch of mercury|inches of mercury|in hg|수은주인치|인치수은주"},
    {12, "inWTR", "inch of water|inches of water|inh2o|in h2o|inwc|in wc|수주인치|인치수주"},
    {12, "kg/cm²",
     "kgf/cm2|kilogram per square "
     "centimetre|ksc|케이에스씨|킬로그램퍼제곱센티미터|키로그램퍼제곱센티미터"},
    {12, "kg/m²", "kgf/m2|kilogram per square metre"},
    {12, "hPa", "hectopascal|hectopascals|헥토파스칼|헥토파"},
    {12, "kPa", "kilopascal|kilopascals|킬로파스칼|키로파스칼|케이피에이|킬로파"},
    {12, "MPa", "megapascal|megapascals|메가파스칼|엠피에이|메가파"},
    {12, "Pa(N/m²)", "pascal|pascals|파스칼|피에이"},
    {12, "lb/ft²", "psf|pound per square foot|lbf/ft2"},
    {12, "psi",
     "pound per square inch|pounds per square "
     "inch|lbf/in2|lb/in2|psig|프사이|피에스아이|피에쓰아이|피에시"},
    {12, "torr", "토르"},
    {12, "N/cm²", "newton per square centimetre"},
    {12, "mmWTR",
     "millimetre of water|millimeter of water|mmh2o|mm h2o|mmaq|mmwc|mm "
     "wc|수주밀리미터|밀리미터수주|엠엠에이큐|수주"},
    {12, "cmWTR",
     "centimetre of water|centimeter of water|cmh2o|cm "
     "h2o|cmaq|수주센티미터|센티미터수주|씨엠에이치투오"},
    {12, "ftHg", "foot of mercury"},
    {12, "ftWTR", "foot of water|feet of water|fth2o|ft h2o"},
    {12, "pdl/ft²", "poundal per square foot"},
    {12, "at(tech atm)", "technical atmosphere|공학기압|에이티|공업기압"},
    {12, "g/cm²", "gf/cm2|gram per square centimetre"},
    {12, "cmHg(0℃)", "centimetre of mercury 0c"},
    {12, "cmWTR(4℃)", "centimetre of water 4c"},
    {12, "ftWTR(39.2℉)", "foot of water 39.2f"},
    {12, "inHg(32℉)", "inch of mercury 32f"},
    {12, "inHg(60℉)", "inch of mercury 60f"},
    {12, "inWTR(39.2℉)", "inch of water 39.2f"},
    {12, "inWTR(60℉)", "inch of water 60f"},
    {12, "kip/in²", "ksi|kip per square inch|케이에스아이"},
    {12, "kg/mm²", "kgf/mm2|kilogram per square millimetre"},

    // 13 각
    {13, "각", "angle|plane angle|각도"},
    {13, "원", "circle|full circle|won"},
    {13, "도", "degree|degrees|deg|°"},
    {13, "분", "minute of arc|arcminute|arcmin"},
    {13, "초", "second of arc|arcsecond|arcsec"},
    {13, "rad", "radian|radians|라디안|래디안"},
    {13, "grade(gon)", "grad|grads|gradian|gradians|그레이드|그라드|곤"},
    {13, "octant", "octants"},
    {13, "quadrant", "quadrants|right angle|직각"},
    {13, "sextant", "sextants"},
    {13, "turn", "turns|회전"},
    {13, "revolution", "revolutions|rev"},
    {13, "mil", "angular mil|nato mil"},

    // 14 조도
    {14, "조도", "illuminance|illumination"},
    {14, "flame", "flames"},
    {14, "ft-cd", "foot-candle|footcandle|foot candle|fc|풋캔들|푸트캔들"},
    {14, "lux", "lx|룩스|럭스"},
    {14, "m.cdl", "metre-candle|meter candle"},
    {14, "ph(phot)", "phots"},
    {14, "lm/ft²", "lumen per square foot"},
    {14, "lm/m²", "lumen per square metre|lumen per square meter"},

    // 15 온도
    {15, "온도", "temperature|temp"},
    {15, "섭씨[℃]",
     "celsius|centigrade|degree celsius|degc|deg "
     "c|°c|c|섭씨온도|섭씨도|도씨|셀시우스|셀시어스|씨도"},
    {15, "화씨[℉]",
     "fahrenheit|degree fahrenheit|degf|deg f|°f|f|화씨온도|화씨도|파렌하이트|패런하이트|에프도"},
    {15, "절대[K]", "kelvin|kelvins|켈빈|절대온도|켈빈온도|켈빈도|케이"},
    {15, "랭킨[R]", "rankine|degree rankine|degr|°r|°ra|랭킨온도|랭킨도|란킨"},

    // 16 열유속
    {16, "열유속", "heat flux|heat flux density|thermal flux"},
    {16, "W/m²", "watt per square metre|watt per square meter|w/m2"},
    {16, "kW/m²", "kilowatt per square metre"},
    {16, "W/cm²", "watt per square centimetre"},
    {16, "kW/cm²", "kilowatt per square centimetre"},
    {16, "Btu/hr-ft²", "btu/h ft2|btu per hour square foot"},

    // 17 열전도율
    {17, "열전도율", "thermal conductivity|heat conductivity|conductivity|열전도도"},
    {17, "W/m-℃", "watt per metre degree celsius|w/m c"},
    {17, "kW/m-℃", "kilowatt per metre degree celsius"},
    {17, "kcal/m-hr-℃", "kcal/m h c"},
    {17, "Btu-in/ft²-hr-℉", "btu in/h ft2 f"},
    {17, "Btu-ft/ft²-hr-℉", "btu/h ft f"},
    {17, "W/m-K", "watt per metre kelvin|watt per meter kelvin|w/mk"},

    // 18 열발생율
    {18, "열발생율", "heat generation rate|volumetric heat generation|heat generation|열발생률"},
    {18, "W/m³", "watt per cubic metre|w/m3"},
    {18, "kcal/m³-hr", "kcal/m3 h"},
    {18, "Btu/ft³-hr", "btu/h ft3"},

    // 19 열전달계수
    {19, "열전달계수", "heat transfer coefficient|heat-transfer coefficient|film coefficient"},
    {19, "W/m²-℃", "w/m2 c|watt per square metre degree celsius"},
    {19, "kcal/hr-m²-℃", "kcal/h m2 c"},
    {19, "Btu/hr-ft²-℉", "btu/h ft2 f"},
    {19, "W/m²-K", "w/m2k|watt per square metre kelvin|watt per square meter kelvin"},

    // 20 각속도
    {20, "각속도",
     "angular velocity|angular speed|rotational speed|frequency|회전수|진동수|주파수"},
    {20, "rad/sec", "rad/s|radian per second|라디안퍼초|라디안매초"},
    {20, "rad/min", "radian per minute"},
    {20, "Hz", "hertz|cps|cycles per second|헤르츠|헤르쯔|헤르즈"},
    {20, "kHz", "kilohertz|킬로헤르츠|키로헤르츠|킬로헤르쯔"},
    {20, "MHz", "megahertz|메가헤르츠|메가헤르쯔"},
    {20, "rpm", "r/min|rev/min|revolutions per minute|알피엠|분당회전수|회전퍼분|알피이엠"},
    {20, "rev/hr", "rph|revolutions per hour"},
    {20, "deg/sec", "deg/s|°/s|degree per second"},

    // 21 점성계수
    {21, "점성계수", "dynamic viscosity|viscosity|absolute viscosity|점도|점성"},
    {21, "Pa-sec", "pa s|pascal second|pas"},
    {21, "N-sec/m²", "n s/m2"},
    {21, "kg/m-sec", "kg/m s"},
    {21, "P(Poise)", "poise|푸아즈|포아즈|포이즈"},
    {21, "cP", "centipoise|센티푸아즈|센티포아즈|센티포이즈|씨피"},
    {21, "μP", "micropoise"},
    {21, "lb.f-sec/ft²", "lbf s/ft2"},
    {21, "lb.f-sec/in²", "reyn|lbf s/in2"},

    // 22 동점성계수
    {22, "동점성계수", "kinematic viscosity|동점도"},
    {22, "m²/sec", "m2/s|square metre per second"},
    {22, "St(Stokes)", "stokes|stoke|스토크스|스톡스"},
    {22, "cSt", "centistokes|centistoke|센티스토크스|센티스톡스|씨에스티"},
    {22, "m²/hr", "m2/h"},
    {22, "ft²/sec", "ft2/s"},

    // 23 토크
    {23, "토크", "torque|moment of force|moment|회전력"},
    {23, "N-m", "newton metre|newton meter|Nm|N m|뉴턴미터|N·m"},
    {23, "dyne-cm", "dyn cm"},
    {23, "kg.f-m", "kilogram-force metre|kgf m|kgm|킬로그램미터|키로그램미터|케이지엠|kgf·m|kg·m"},
    {23, "kg.f-cm",
     "kilogram-force centimetre|kgf cm|kgcm|킬로그램센티미터|키로그램센치|kgf·cm|kg·cm"},
    {23, "pdl-ft", "poundal foot"},
    {23, "lb.f-ft",
     "pound-foot|pound foot|ft lb|lb ft|ft-lb|ft lbf|lbf ft|파운드피트|풋파운드|lb·ft|ft·lb"},
    {23, "lb.f-in",
     "pound-inch|pound inch|in lb|lb in|in-lb|in lbf|lbf in|인치파운드|파운드인치|in·lb|lb·in"},
    {23, "oz.f-in", "ounce-inch|oz in|in oz"},

    // 24 표면장력
    {24, "표면장력", "surface tension"},
    {24, "lb.f/ft", "lbf/ft|pound-force per foot"},
    {24, "N/m", "newton per metre|newton per meter"},
    {24, "dyne/cm", "dyn/cm|dyne per centimetre"},
    {24, "lb.f/in", "lbf/in|pound-force per inch"},

    // 25 비중
    {25, "비중", "specific weight|unit weight|비중량"},
    {25, "N/m³", "newton per cubic metre|n/m3"},
    {25, "kN/m³", "kilonewton per cubic metre|kn/m3"},
    {25, "dyne/cm³", "dyn/cm3"},
    {25, "kg.f/m³", "kgf/m3"},
    {25, "lb.f/ft³", "lbf/ft3"},

    // 26 비체적
    {26, "비체적", "specific volume"},
    {26, "m³/kg", "m3/kg|cubic metre per kilogram"},
    {26, "liter/kg", "l/kg|litre per kilogram"},
    {26, "ft³/lb", "ft3/lb|cubic foot per pound"},
    {26, "cm³/g", "cm3/g|cc/g"},

    // 27 비열
    {27, "비열", "specific heat|specific heat capacity"},
    {27, "J/kg-℃", "j/kg c|joule per kilogram degree celsius"},
    {27, "kJ/kg-℃", "kj/kg c"},
    {27, "kcal/kg-℃", "kcal/kg c"},
    {27, "cal/g-℃", "cal/g c"},
    {27, "BTU/lb-℉", "btu/lb f"},
    {27, "J/kg-K", "j/kgk|joule per kilogram kelvin"},

    // 28 질량유량
    {28, "질량유량", "mass flow rate|mass flow"},
    {28, "kg/sec", "kg/s|kilogram per second"},
    {28, "kg/min", "kilogram per minute"},
    {28, "kg/hr", "kg/h|kilogram per hour|시간당킬로그램|킬로그램퍼아워"},
    {28, "g/sec", "g/s|gram per second"},
    {28, "ton/hr", "t/h|tph|tonne per hour|시간당톤|톤퍼아워"},
    {28, "lb/sec", "lb/s|pound per second"},
    {28, "lb/min", "pound per minute"},
    {28, "lb/hr", "lb/h|pph|pound per hour"},

    // 29 엔탈피
    {29, "엔탈피", "enthalpy|specific enthalpy|specific energy"},
    {29, "J/kg", "joule per kilogram"},
    {29, "kJ/kg", "kilojoule per kilogram"},
    {29, "kcal/kg", "kilocalorie per kilogram"},
    {29, "BTU/lb", "btu per pound"},

    // 30 엔트로피
    {30, "엔트로피", "specific entropy|entropy"},
    {30, "J/kg-℃", "j/kg c"},
    {30, "kJ/kg-℃", "kj/kg c"},
    {30, "J/kg-K", "j/kgk|joule per kilogram kelvin"},

    // 31 확산계수
    {31, "확산계수", "diffusion coefficient|diffusivity|mass diffusivity|확산율"},
    {31, "m²/sec", "m2/s"},
    {31, "cm²/sec", "cm2/s"},

    // 32 열용량
    {32, "열용량", "heat capacity|thermal capacity"},
    {32, "J/℃", "j/c|joule per degree celsius"},
    {32, "kJ/-℃", "kj/c|kilojoule per degree celsius"},
    {32, "J/K", "joule per kelvin"},

    // 33 자속
    {33, "자속", "magnetic flux|flux"},
    {33, "Mx(Maxwell)", "maxwells|맥스웰"},
    {33, "Wb(weber)", "webers|웨버"},
    {33, "Unit Pole", "unit pole"},

    // 34 정전용량
    {34, "정전용량", "capacitance|electrical capacitance|커패시턴스"},
    {34, "F(farad)", "farads|패럿|파라드"},
    {34, "μF", "microfarad|uF|마이크로패럿|마이크로파라드"},
    {34, "pF", "picofarad|피코패럿|피코파라드"},
    {34, "stF", "statfarad"},
    {34, "abF", "abfarad"},

    // 35 전하량
    {35, "전하량", "electric charge|charge|전하"},
    {35, "C(Coulomb)", "coulombs|쿨롱|쿨롬"},
    {35, "abC", "abcoulomb"},
    {35, "stC", "statcoulomb"},
    {35, "Ah", "ampere hour|ampere-hour|amp hour|암페어시|암페어아워|에이에이치"},
    {35, "Faraday", "faradays"},
    {35, "Fr(Franklin)", "franklins"},

    // 36 전류
    {36, "전류", "electric current|current"},
    {36, "A(Amp)", "ampere|amperes|amps|암페어|암페아"},
    {36, "mA", "milliampere|milliamp|밀리암페어|밀리암|밀리암페아"},
    {36, "μA", "microampere|uA|마이크로암페어"},
    {36, "stA", "statampere"},
    {36, "abA", "abampere"},
    {36, "Bi(biot)", "biots"},
    {36, "Gi(gilbert)", "gilberts"},

    // 37 전압
    {37, "전압", "voltage|electric potential|potential difference|electromotive force|emf"},
    {37, "V(Volt)", "volts|볼트"},
    {37, "mV", "millivolt|millivolts|밀리볼트"},
    {37, "abV", "abvolt"},
    {37, "stV", "statvolt"},

    // 38 인덕턴스
    {38, "인덕턴스", "inductance"},
    {38, "H(Henry)", "henries|henrys|헨리"},
    {38, "mH", "millihenry|밀리헨리"},
    {38, "μH", "microhenry|uH|마이크로헨리"},
    {38, "abH", "abhenry"},
    {38, "stH", "stathenry"},

    // 39 자기장
    {39, "자기장", "magnetic field|magnetic flux density|자속밀도"},
    {39, "G(Gauss)", "gauss|가우스"},
    {39, "T(Tesla)", "teslas|테슬라"},
    {39, "mG", "milligauss|밀리가우스"},
    {39, "γ(gamma)", "gammas"},

    // 40 방사능
    {40, "방사능", "radioactivity|activity|radiation activity"},
    {40, "pCi", "picocurie"},
    {40, "nCi", "nanocurie"},
    {40, "μCi", "microcurie|uCi|마이크로퀴리"},
    {40, "mCi", "millicurie|밀리퀴리"},
    {40, "Ci", "curie|curies|퀴리"},
    {40, "mBq", "millibecquerel"},
    {40, "Bq", "becquerel|becquerels|베크렐|베크럴"},
    {40, "kBq", "kilobecquerel|킬로베크렐"},
    {40, "MBq", "megabecquerel|메가베크렐"},
    {40, "GBq", "gigabecquerel|기가베크렐"},
    {40, "TBq", "terabecquerel"},
    {40, "dps", "disintegrations per second"},
    {40, "dpm", "disintegrations per minute"},
    {40, "dph", "disintegrations per hour"},

    // 41 조사선량
    {41, "조사선량", "exposure|radiation exposure|exposure dose"},
    {41, "nR", "nanoroentgen"},
    {41, "μR", "microroentgen|uR"},
    {41, "mR", "milliroentgen|밀리뢴트겐"},
    {41, "R", "roentgen|röntgen|뢴트겐|렌트겐"},
    {41, "C/kg", "coulomb per kilogram"},

    // 42 등가선량
    {42, "등가선량", "equivalent dose|dose equivalent|effective dose"},
    {42, "mrem", "millirem|밀리렘"},
    {42, "rem", "rems|렘"},
    {42, "μSv", "microsievert|uSv|마이크로시버트|마이크로씨버트"},
    {42, "mSv", "millisievert|밀리시버트|밀리씨버트"},
    {42, "Sv", "sievert|sieverts|시버트|씨버트"},

    // 43 흡수선량
    {43, "흡수선량", "absorbed dose|dose"},
    {43, "mrad", "millirad"},
    {43, "rad", "rads|라드|래드"},
    {43, "μGy", "microgray|uGy|마이크로그레이"},
    {43, "mGy", "milligray|밀리그레이"},
    {43, "Gy", "gray|grays|그레이"},

    // 44 진공압력
    {44, "진공압력", "vacuum pressure|vacuum|진공|진공도"},
    {44, "mmHg.V", "mmhg vacuum"},
    {44, "mmHg.A", "mmhg absolute|mmhga"},
    {44, "psia", "psi absolute|pound per square inch absolute"},

    // 45 표면오염도
    {45, "표면오염도", "surface contamination"},
    {45, "μCi/cm²", "uci/cm2"},
    {45, "dpm/100cm²", "dpm/100 cm2"},
    {45, "Bq/m²", "bq/m2|becquerel per square metre"},

    // 46 공기오염도
    {46, "공기오염도", "air contamination|airborne contamination"},
    {46, "μCi/cm³", "uci/cm3"},
    {46, "MBq/m³", "mbq/m3|megabecquerel per cubic metre"},

    // 47 가속도
    {47, "가속도", "acceleration"},
    {47, "m/sec²", "m/s2|m/s/s|metre per second squared|meter per second squared"},
    {47, "g", "standard gravity|g-force|gee|중력가속도|지포스"},
    {47, "ft/sec²", "ft/s2|foot per second squared"},
    {47, "gal", "galileo|gals|cm/s2|갈"},
    {47, "in/sec²", "in/s2|inch per second squared"},

    // 48 열밀도
    {48, "열밀도", "heat density|thermal density|열량밀도"},
    {48, "J/m²", "joule per square metre|j/m2"},
    {48, "cal/cm²", "cal/cm2"},
    {48, "langley", "langleys"},

    // 49 열차폐
    {49, "열차폐", "thermal insulance|insulance|r-value|thermal insulation"},
    {49, "m²-K/W", "m2k/w|square metre kelvin per watt"},
    {49, "clo", "clothing insulation"},

    // 50 열저항
    {50, "열저항", "thermal resistance"},
    {50, "K/W", "kelvin per watt"},

    // 51 열저항율
    {51, "열저항율", "thermal resistivity"},
    {51, "m-K/W", "mk/w|metre kelvin per watt"},

    // 52 휘도
    {52, "휘도", "luminance|brightness"},
    {52, "cd/m²",
     "nit|nits|cd/m2|candela per square metre|candela per square meter|니트|칸델라퍼제곱미터"},
    {52, "cd/in²", "cd/in2|candela per square inch"},
    {52, "ft-lambert", "foot-lambert|footlambert|fl|fL"},
    {52, "lambert", "lamberts"},
    {52, "st(stilb)", "stilbs|sb"},

    // 53 투과율
    {53, "투과율", "permeance|vapour permeance|vapor permeance|투습도"},
    {53, "kg/Pa-sec-m²", "kg/pa s m2"},
    {53, "perm(0℃)", "perm|perms"},
    {53, "perm(23℃)", "perm 23c"},

    // 54 온도차
    {54, "온도차", "temperature difference|temperature interval|delta temperature|delta t"},
    {54, "Δ℉", "delta f|delta fahrenheit|fahrenheit degree|화씨온도차"},
    {54, "Δ℃", "delta c|delta celsius|celsius degree|섭씨온도차"},
    {54, "ΔK", "delta k|delta kelvin|kelvin difference|켈빈온도차"},
    {54, "ΔR", "delta r|delta rankine|rankine degree|랭킨온도차"},
};

// A rule of compounds: each Korean name of each row of measure From, with a word
// before it and one after it, names the row of measure To whose label is the source
// row's label (or its part before, else inside, its parentheses) followed by
// LabelEnd: "인치" of "in(inch)" gives "제곱인치" to "in²".
struct CompoundRule {
    // Compared with the code of written entries to find the sources. The rules below use 1 and 3.
    // Measure 3 is a target as well, yet compounds do not build on compounds, because the names
    // are read from Written and not from the composed text.
    int From;
    // Selects the written entry that receives the names, together with the label found in ToRows.
    // It has to be the measure whose table ToRows is: the label is looked up there, but the entry
    // is looked up under this code.
    int To;
    // A view of the table, which the rule does not own. Only the labels of its rows are read, to
    // learn whether the compound unit exists at all.
    std::span<const TUnitEntry> ToRows; // the unit table of To
    // Compared byte by byte as UTF-8, so "²" counts as two bytes and "³/hr" as five. It has to be
    // spelled just as the labels of ToRows end: "/sec" finds "km/sec" and "/s" would not.
    std::string_view LabelEnd;
    // An empty list is one empty word and not zero words, so a rule with nothing here still yields
    // its names, with the After words alone.
    std::string_view Before; // words put before the name, "|"-separated; may be empty
    std::string_view After;  // words put after it
};

// A rule joins every Before word with every After word. That is why "시속" and "퍼아워" stand in two
// rules for the same "/hr": in a single rule they would give only "시속미터퍼아워", and neither "시속미터"
// nor "미터퍼아워". Several rules may feed the same entry; their names are appended in the order of the
// rules here. A label that does not end in LabelEnd is out of reach: "gal(US)" with "/min" gives
// "gal/min", not "gal/min(US)", so "갤런퍼미닛" is written out in that entry.
constexpr CompoundRule Compounds[] = {
    {1, 2, tables::AreaUnits, "²", "제곱|평방|스퀘어", ""},
    {1, 3, tables::VolumeUnits, "³", "세제곱|입방", ""},
    {1, 6, tables::VelocityUnits, "/hr", "시속|시간당", ""},
    {1, 6, tables::VelocityUnits, "/hr", "", "퍼아워"},
    {1, 6, tables::VelocityUnits, "/min", "분속|분당", ""},
    {1, 6, tables::VelocityUnits, "/min", "", "퍼미닛"},
    {1, 6, tables::VelocityUnits, "/sec", "초속|초당", ""},
    {1, 6, tables::VelocityUnits, "/sec", "", "퍼세컨드|퍼초|매초"},
    {1, 4, tables::FlowUnits, "³/hr", "시간당세제곱|시간당입방", ""},
    {1, 4, tables::FlowUnits, "³/min", "분당세제곱|분당입방", ""},
    {1, 4, tables::FlowUnits, "³/sec", "초당세제곱|초당입방", ""},
    {1, 4, tables::FlowUnits, "³/day", "일당세제곱|일당입방", ""},
    // "분당 X" of a volume is written where it is said: an initial-consonant query
    // such as "ㄷㅂ" would meet "분당배럴" inside.
    {3, 4, tables::FlowUnits, "/hr", "", "퍼아워"},
    {3, 4, tables::FlowUnits, "/min", "", "퍼미닛"},
    {3, 4, tables::FlowUnits, "/sec", "", "퍼세컨드|퍼초"},
    {3, 4, tables::FlowUnits, "/day", "", "퍼데이"},
};

// The n-th of the "|"-separated words of a list.
constexpr std::string_view word(std::string_view list, std::size_t n) {
    // Drops one leading word per turn. The index has to be below wordCount(list): when no "|" is
    // left, find returns npos, npos + 1 wraps to 0 and the list stays as it is, so too large an
    // index gives the last word again instead of an error. For "제곱|평방|스퀘어" and n = 2, two turns
    // leave "스퀘어".
    for (; n > 0; --n)
        list = list.substr(list.find('|') + 1);
    // For the last word find returns npos, and substr then takes all that is left. An empty list
    // gives an empty word.
    return list.substr(0, list.find('|'));
}

// One more than the number of separators, so an empty list has one word, which is empty.
// composeNames depends on this: with a count of 0 for an empty Before or After its inner loops
// would not run and the rule would add nothing.
constexpr std::size_t wordCount(std::string_view list) {
    std::size_t n = 1;
    // Looking at single bytes is enough in UTF-8, since the bytes of a Hangul syllable are all
    // 0x80 or higher and cannot be taken for "|". "퍼세컨드|퍼초|매초" has two separators and so three
    // words.
    for (const char c : list)
        n += c == '|' ? 1 : 0;
    return n;
}

// A name holding a Hangul syllable (U+AC00..U+D7A3 begin with 0xEA..0xED in UTF-8).
constexpr bool isKorean(std::string_view name) {
    // Testing each byte, not only the first, makes a mixed name such as "컵(미국)" count too. Bytes
    // that continue a character lie in 0x80..0xBF and cannot fall in the range. The cast is needed
    // where char is signed: there the byte 0xEA is a negative number and would not pass the
    // comparison. The ideograph "坪" begins with 0xE5 and does not count as Korean.
    for (const char c : name)
        if (static_cast<unsigned char>(c) >= 0xEA && static_cast<unsigned char>(c) <= 0xED)
            return true;
    // Names without such a byte, and an empty name, end here. This keeps the Korean words of the
    // rules from being put on "inches" or "yards".
    return false;
}

// The row of rule.ToRows that a source row's label gives, or an empty label.
constexpr std::string_view compoundLabel(std::string_view label, const CompoundRule& rule) {
    // The candidates in the order they are tried: the whole label, the part before the parentheses
    // and the part inside them. "in(inch)" gives "in(inch)", "in" and "inch". Both short forms are
    // needed, because the tables are not uniform: the area is labelled "in²", while the speed is
    // labelled "inch/sec". Places not filled stay empty and are skipped below.
    std::string_view bases[3] = {label, {}, {}};
    const std::size_t open = label.find('(');
    // The parentheses have to close the label and something has to stand before them. A label that
    // begins with one, in the manner of "(항성)sec", is tried only as a whole. The order of the
    // tests matters for an empty label: find gives npos for it, so back(), which needs at least
    // one character, is not reached.
    if (open != 0 && open != std::string_view::npos && label.back() == ')') {
        // The qualifier is lost here, so labels that differ only in it give the same base: "mile",
        // "mile(US survey)" and "mile(UK)" all lead to "mile²". The last two have no Korean names
        // in Written and therefore add nothing to it; a Korean name given to one of them would be
        // compounded into the entry of "mile²" as well.
        bases[1] = label.substr(0, open);
        // The length leaves out the part before and both parentheses. "in(inch)" has 8 bytes with
        // the parenthesis at 2, so 8 - 2 - 2 = 4 bytes from position 3 give "inch".
        bases[2] = label.substr(open + 1, label.size() - open - 2);
    }
    // The first candidate that fits a row wins, and the later ones are not tried. A source entry
    // thus gives at most one target for each rule.
    for (const std::string_view base : bases) {
        // An empty base would look for a row labelled with LabelEnd alone.
        if (base.empty())
            continue;
        // Size, beginning and end together mean that the label is exactly base followed by
        // LabelEnd, found without building the joined string. The size is what keeps "m" from
        // matching "mm²": that label begins with "m" and ends in "²" too, but has 4 bytes where 1
        // + 2 = 3 are wanted.
        for (const TUnitEntry& row : rule.ToRows)
            if (row.Label.size() == base.size() + rule.LabelEnd.size() &&
                row.Label.starts_with(base) && row.Label.ends_with(rule.LabelEnd))
                return row.Label;
    }
    // No such row is an ordinary outcome, not an error: many length units have no area or flow
    // unit of their own. "pc(parsec)" finds no area row, and the caller passes over the pair.
    return {};
}

// A rule applied to one written entry of its From measure: the entry whose names give
// the compounds and the entry of the To row they are added to.
struct Link {
    // An index into Compounds, from which composeNames takes the words before and after the name.
    std::size_t rule;
    // An index into Written. The entry's names are split and filtered only when the text is
    // composed, so a link may exist and still add nothing, when none of the names is Korean.
    std::size_t source;
    std::size_t target; // EntryCount where the To row has no written entry
};

// Counts the entries of measures as well as those of units. It serves three purposes: the bound of
// the loops, the size of Aliases, and the mark for "not found" in Link::target, which cannot be
// mistaken for an index because the last one is EntryCount - 1.
constexpr std::size_t EntryCount = std::size(Written);

// Calls f once for each rule and source entry that lead to a row, rule by rule and within a rule
// in the order of Written. LinkCount and Links both go through this one walk, so the number
// counted and the number stored cannot differ. The order found here is also the order in which
// compounds are appended to a target's names.
template <class F>
constexpr void forEachLink(F f) {
    // The whole walk runs during compilation. Its work grows with the number of rules times the
    // number of entries, and each link found costs another search through Written.
    for (std::size_t r = 0; r < std::size(Compounds); ++r)
        for (std::size_t s = 0; s < EntryCount; ++s) {
            // The code decides first, because a label does not identify a measure. The entry of
            // the measure itself, such as "길이", passes this test as well; it drops out below,
            // since no row is labelled with its caption and a LabelEnd.
            if (Written[s].Code != Compounds[r].From)
                continue;
            // Gives the label as the table of the target measure spells it, which is the key for
            // the search that follows.
            const std::string_view label = compoundLabel(Written[s].Label, Compounds[r]);
            // The rule does not apply to this unit. Units without a counterpart in the target
            // table are left out here, so they do not trip the assertion on missing entries.
            if (label.empty())
                continue;
            // A linear search for the entry that will carry the names. When it finds none it stops
            // with t equal to EntryCount.
            std::size_t t = 0;
            // Code and label have to agree: "m²/sec" stands under both 22 and 31, and the label
            // alone could pick the wrong measure. The bound is tested first, so Written is not
            // read past its end. The first match wins; were an entry written twice, the second one
            // would get no compounds.
            while (t < EntryCount &&
                   !(Written[t].Code == Compounds[r].To && Written[t].Label == label))
                ++t;
            // Called even when t is EntryCount. Leaving such a link out would hide the gap from
            // everyCompoundHasItsEntry, and the names would be missing without a word.
            f(Link{r, s, t});
        }
}

// The number of links is needed as a constant before the array can be declared, so the walk is
// made once only to count and a second time, for Links, to store.
constexpr std::size_t LinkCount = [] {
    std::size_t n = 0;
    // The link itself is ignored; only the number of calls matters.
    forEachLink([&](const Link&) { ++n; });
    return n;
}();

// Keeps the result of the search, so that composeNames, which runs several times for each entry,
// does not match labels again. Links of one target are not necessarily neighbours, as the order is
// by rule.
constexpr std::array<Link, LinkCount> Links = [] {
    std::array<Link, LinkCount> out{};
    std::size_t n = 0;
    // The index stays below LinkCount because the same walk produced that count. In a constant
    // evaluation a write past the end would stop the compilation.
    forEachLink([&](const Link& link) { out[n++] = link; });
    return out;
}();

// Every row a compound names has a written entry to carry it: a new area unit that a
// length unit's compounds name needs its entry in `Written`.
constexpr bool everyCompoundHasItsEntry() {
    // Looks for the mark that forEachLink leaves when the table has a row but Written has no entry
    // for it.
    for (const Link& link : Links)
        if (link.target == EntryCount)
            return false;
    // True also when there are no links at all.
    return true;
}
// Without this check the build would succeed and the compounds would be lost silently:
// composeNames compares link.target with the index of an entry, and EntryCount equals none of
// them. The remedy is an entry in Written with the code and the exact label of the row.
static_assert(everyCompoundHasItsEntry(), "a row named by compounds has no entry in Written");

// Writes the names of written entry `i` with its compounds, "|"-separated.
template <class Sink>
constexpr void composeNames(std::size_t i, Sink& sink) {
    // The written names come first and the compounds follow, each with its own leading "|". An
    // entry is expected to have at least one written name; with an empty list the text would begin
    // with "|" and so with an empty name. The sink is either a Counter or a Writer, and both have
    // to be given exactly the same calls.
    sink.put(Written[i].Names);
    // All links are scanned for each entry. An entry may be the target of several: "m³/hr" gets
    // "시간당세제곱미터" from the length "m(meter)" and "루베퍼아워" from the volume "m³".
    for (const Link& link : Links) {
        // This also passes over the entries that no rule reaches, whose text is then just their
        // written names.
        if (link.target != i)
            continue;
        const CompoundRule& rule = Compounds[link.rule];
        // Taken from Written, so compounds are not compounded again. The entry of "m³" receives
        // "세제곱미터" from a length unit, but the rules from volume to flow see only its written
        // Korean name "루베" and do not make "세제곱미터퍼아워". It also makes the result independent of the
        // order in which the entries are composed.
        const std::string_view names = Written[link.source].Names;
        // Each name is cut out anew by its index, which stays below wordCount as word() requires.
        for (std::size_t n = 0; n < wordCount(names); ++n) {
            const std::string_view name = word(names, n);
            // English names and plain symbols stay as they are: "inches" with "제곱" before it would
            // be a mixture nobody types.
            if (!isKorean(name))
                continue;
            // Every pairing of a word before with a word after. For "인치" and the rule for areas
            // that is 3 times 1, the empty After list counting as one empty word:
            // "|제곱인치|평방인치|스퀘어인치", which is 13 + 13 + 16 = 42 bytes in UTF-8.
            for (std::size_t b = 0; b < wordCount(rule.Before); ++b)
                for (std::size_t a = 0; a < wordCount(rule.After); ++a) {
                    // The separator goes before each compound, so that the text does not end in
                    // "|" and no test for the last one is needed.
                    sink.put("|");
                    // The three parts are put one after the other without a blank between them. An
                    // empty word adds nothing, which is how a rule comes to have only a prefix or
                    // only a suffix.
                    sink.put(word(rule.Before, b));
                    sink.put(name);
                    sink.put(word(rule.After, a));
                }
        }
    }
}

// A sink that only measures. Running composeNames into it gives the length of a text before there
// is an array to hold it.
struct Counter {
    // In bytes, not characters, as the array below is made of char: a Hangul syllable counts 3.
    std::size_t size = 0;
    constexpr void put(std::string_view text) { size += text.size(); }
};

// The sink that stores the text. N has to be at least the sum of everything put into it. There is
// no test for this at run time, but an index beyond the array is not allowed in a constant
// evaluation and becomes a compile error.
template <std::size_t N>
struct Writer {
    // Filled with zeros to begin with. When N is the exact length, every one of them is
    // overwritten and no terminator remains.
    std::array<char, N> chars{};
    // The place of the next byte. It carries on from one put to the next and from one entry to the
    // next, which is what lays the entries end to end.
    std::size_t size = 0;
    constexpr void put(std::string_view text) {
        // Copied byte by byte, so characters of several bytes pass through unchanged.
        for (const char c : text)
            chars[size++] = c;
    }
};

// Measures by a trial run of the same composeNames that writes the text, so a change in how names
// are composed cannot leave the length behind. For "in²" it gives 36 bytes of written names and 42
// of compounds, 78 in all.
constexpr std::size_t namesLength(std::size_t i) {
    Counter counter;
    composeNames(i, counter);
    return counter.size;
}

// The exact size of Text: the sum over all entries, with nothing added for separators or
// terminators between them.
constexpr std::size_t textLength() {
    std::size_t length = 0;
    // Adds every entry, including those without compounds, because their written names are copied
    // into Text as well.
    for (std::size_t i = 0; i < EntryCount; ++i)
        length += namesLength(i);
    return length;
}

// One block with the names of all entries, composed during compilation. Nothing marks where an
// entry ends, so the boundaries are known only through namesLength. It stands at namespace scope
// because the views in Aliases point into it and need storage that lasts as long as the program.
constexpr std::array<char, textLength()> Text = [] {
    Writer<textLength()> writer;
    // The entries have to be written in the order in which Aliases later counts through them;
    // another order here would give each entry the names of some other one.
    for (std::size_t i = 0; i < EntryCount; ++i)
        composeNames(i, writer);
    return writer.chars;
}();

// The table handed out. It has the same entries at the same indexes as Written, with code and
// label taken over and only the names replaced by views into Text.
constexpr std::array<UnitAlias, EntryCount> Aliases = [] {
    std::array<UnitAlias, EntryCount> out{};
    // The place in Text where the names of the current entry begin.
    std::size_t at = 0;
    for (std::size_t i = 0; i < EntryCount; ++i) {
        // Measured again by the function that sized Text, so the pieces cut here fill it exactly
        // and the last one ends at its last byte.
        const std::size_t length = namesLength(i);
        // The view has no terminating zero after it: right behind the names of one entry stand
        // those of the next. Readers have to go by its length and must not treat data() as a C
        // string.
        out[i] = {Written[i].Code, Written[i].Label, std::string_view(Text.data() + at, length)};
        // The first entry, "length|distance|거리", has 6 + 1 + 8 + 1 + 6 = 22 bytes and no
        // compounds, so the second begins at 22. That one has 39 bytes, and the third begins at
        // 61.
        at += length;
    }
    return out;
}();

} // namespace

// Gives access to the finished table without composing or allocating anything at run time.
// Everything behind it is a compile-time constant, so it can be called at any moment, even while
// other static objects are still being initialized.
std::span<const UnitAlias> unitAliases() {
    // The span owns nothing; it refers to Aliases, which lives until the program ends, so the
    // caller may keep it and the views inside it.
    return Aliases;
}

} // namespace telvaro
