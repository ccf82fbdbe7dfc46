/*
 * Holds the SQL text that gives a PostgreSQL database the functions, operators and view standing
 * in for features of the source dialect, and installs it when needed. pgSupportSql() joins that
 * text with a function whose body is the version number. ensurePgSupport() looks for this marker
 * in the catalogue and, if it is absent or carries another number, runs the whole text in one
 * transaction under an advisory lock. Text and number belong together: a changed text under an
 * unchanged number does not reach a database that already has that number.
 */
#include "db/sql/pg_support.h"

#include "db/connection.h"
#include "db/pg_link.h"

namespace db::sql {

namespace {

// Raise when the text changes: databases made earlier then get the new definitions.
constexpr int kSupportVersion = 10;
// Key of the advisory lock taken during an install. Sessions exclude each other only when they ask
// for the same key, so programs that may start against one database must agree on it. Such keys
// share one space per database: another use of this number there would block, or be blocked by,
// the install.
constexpr std::int64_t kInstallLock = 0x4b4e5402;

// Runs from top to bottom, on a new database or over older definitions. PostgreSQL by default
// checks the body of a LANGUAGE sql function when it is created, so helpers stand above their
// callers: knt_num before knt_add_tn, knt_raw before the bpchar forms of knt_cat. CREATE OPERATOR
// has no OR REPLACE, so the DO blocks trap the duplicate error; the trap abandons the whole block
// at the first operator that exists. A new operator therefore needs a DO block of its own to reach
// databases that have the older ones.
const char* const kSupport = R"SQL(
CREATE COLLATION IF NOT EXISTS knt (provider = icu, locale = 'und-u-ks-level2', deterministic = false);

-- GETDATE(): the server's local time (its time zone), the same for a whole transaction; a
-- session whose program runs on a fixed clock (tests) says so in knt.now.
CREATE OR REPLACE FUNCTION knt_getdate() RETURNS text LANGUAGE sql STABLE PARALLEL SAFE
AS $$ SELECT coalesce(nullif(current_setting('knt.now', true), ''), to_char(localtimestamp, 'YYYY-MM-DD HH24:MI:SS.MS')) $$;

-- `+` of the source dialect: texts join; a text meeting a number becomes a number (blank is 0).
-- The joins of texts are parallel safe (see knt_round): a read grouped by a joined name (the
-- defect query's fabric name, a year's inspections) otherwise ran on one process.
CREATE OR REPLACE FUNCTION knt_cat(text, text) RETURNS text LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT $1 || $2 $$;
CREATE OR REPLACE FUNCTION knt_num(t text) RETURNS double precision LANGUAGE plpgsql IMMUTABLE STRICT AS $$
BEGIN
  IF btrim(t) = '' THEN RETURN 0; END IF;
  RETURN btrim(t)::double precision;
EXCEPTION WHEN others THEN
  RAISE EXCEPTION 'Conversion failed when converting the varchar value ''%'' to a number.', t;
END $$;
CREATE OR REPLACE FUNCTION knt_add_tn(text, double precision) RETURNS double precision LANGUAGE sql IMMUTABLE STRICT
AS $$ SELECT knt_num($1) + $2 $$;
CREATE OR REPLACE FUNCTION knt_add_nt(double precision, text) RETURNS double precision LANGUAGE sql IMMUTABLE STRICT
AS $$ SELECT $1 + knt_num($2) $$;
-- Stored text is bpchar, whose casts to text drop the trailing blanks; the source database keeps
-- them when texts are joined, cut or measured ('HCM ' + 'Q1' is 'HCM Q1').
CREATE OR REPLACE FUNCTION knt_raw(bpchar) RETURNS text LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT textin(bpcharout($1)) $$;
CREATE OR REPLACE FUNCTION knt_cat(bpchar, bpchar) RETURNS text LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT knt_raw($1) || knt_raw($2) $$;
CREATE OR REPLACE FUNCTION knt_cat(bpchar, text) RETURNS text LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT knt_raw($1) || $2 $$;
CREATE OR REPLACE FUNCTION knt_cat(text, bpchar) RETURNS text LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT $1 || knt_raw($2) $$;
DO $$ BEGIN
  CREATE OPERATOR + (LEFTARG = bpchar, RIGHTARG = bpchar, FUNCTION = knt_cat);
  CREATE OPERATOR + (LEFTARG = bpchar, RIGHTARG = text, FUNCTION = knt_cat);
  CREATE OPERATOR + (LEFTARG = text, RIGHTARG = bpchar, FUNCTION = knt_cat);
EXCEPTION WHEN duplicate_function THEN NULL;
END $$;
DO $$ BEGIN
  CREATE OPERATOR + (LEFTARG = text, RIGHTARG = text, FUNCTION = knt_cat);
  CREATE OPERATOR + (LEFTARG = text, RIGHTARG = double precision, FUNCTION = knt_add_tn);
  CREATE OPERATOR + (LEFTARG = double precision, RIGHTARG = text, FUNCTION = knt_add_nt);
EXCEPTION WHEN duplicate_function THEN NULL;
END $$;

-- A text compared with a number compares as text, as a text column does on SQLite.
CREATE OR REPLACE FUNCTION knt_eq_tn(text, double precision) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT $1 = $2::text $$;
CREATE OR REPLACE FUNCTION knt_ne_tn(text, double precision) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT $1 <> $2::text $$;
CREATE OR REPLACE FUNCTION knt_lt_tn(text, double precision) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT $1 < $2::text $$;
CREATE OR REPLACE FUNCTION knt_gt_tn(text, double precision) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT $1 > $2::text $$;
CREATE OR REPLACE FUNCTION knt_le_tn(text, double precision) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT $1 <= $2::text $$;
CREATE OR REPLACE FUNCTION knt_ge_tn(text, double precision) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT $1 >= $2::text $$;
CREATE OR REPLACE FUNCTION knt_eq_nt(double precision, text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT $1::text = $2 $$;
CREATE OR REPLACE FUNCTION knt_ne_nt(double precision, text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT $1::text <> $2 $$;
CREATE OR REPLACE FUNCTION knt_lt_nt(double precision, text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT $1::text < $2 $$;
CREATE OR REPLACE FUNCTION knt_gt_nt(double precision, text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT $1::text > $2 $$;
CREATE OR REPLACE FUNCTION knt_le_nt(double precision, text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT $1::text <= $2 $$;
CREATE OR REPLACE FUNCTION knt_ge_nt(double precision, text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$ SELECT $1::text >= $2 $$;
DO $$ BEGIN
  CREATE OPERATOR = (LEFTARG = text, RIGHTARG = double precision, FUNCTION = knt_eq_tn);
  CREATE OPERATOR <> (LEFTARG = text, RIGHTARG = double precision, FUNCTION = knt_ne_tn);
  CREATE OPERATOR < (LEFTARG = text, RIGHTARG = double precision, FUNCTION = knt_lt_tn);
  CREATE OPERATOR > (LEFTARG = text, RIGHTARG = double precision, FUNCTION = knt_gt_tn);
  CREATE OPERATOR <= (LEFTARG = text, RIGHTARG = double precision, FUNCTION = knt_le_tn);
  CREATE OPERATOR >= (LEFTARG = text, RIGHTARG = double precision, FUNCTION = knt_ge_tn);
  CREATE OPERATOR = (LEFTARG = double precision, RIGHTARG = text, FUNCTION = knt_eq_nt);
  CREATE OPERATOR <> (LEFTARG = double precision, RIGHTARG = text, FUNCTION = knt_ne_nt);
  CREATE OPERATOR < (LEFTARG = double precision, RIGHTARG = text, FUNCTION = knt_lt_nt);
  CREATE OPERATOR > (LEFTARG = double precision, RIGHTARG = text, FUNCTION = knt_gt_nt);
  CREATE OPERATOR <= (LEFTARG = double precision, RIGHTARG = text, FUNCTION = knt_le_nt);
  CREATE OPERATOR >= (LEFTARG = double precision, RIGHTARG = text, FUNCTION = knt_ge_nt);
EXCEPTION WHEN duplicate_function THEN NULL;
END $$;

-- Texts: trailing blanks do not count, lengths below zero take nothing, numbers read as text.
CREATE OR REPLACE FUNCTION knt_len(text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT length(rtrim($1, ' ')) $$;
CREATE OR REPLACE FUNCTION knt_len(anyelement) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT knt_len($1::text) $$;
-- Bytes as the source database stores them: one per ASCII character, two per other character
-- (the Korean code page), 4 or 8 for numbers.
CREATE OR REPLACE FUNCTION knt_datalength(text) RETURNS integer LANGUAGE sql IMMUTABLE
AS $$ SELECT char_length($1) + char_length(regexp_replace($1 COLLATE "C", '[\x01-\x7f]+', '', 'g')) $$;
CREATE OR REPLACE FUNCTION knt_datalength(bpchar) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT knt_datalength(knt_raw($1)) $$;
CREATE OR REPLACE FUNCTION knt_datalength(bigint) RETURNS integer LANGUAGE sql IMMUTABLE
AS $$ SELECT CASE WHEN $1 BETWEEN -2147483648 AND 2147483647 THEN 4 ELSE 8 END $$;
CREATE OR REPLACE FUNCTION knt_datalength(integer) RETURNS integer LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT 4 $$;
CREATE OR REPLACE FUNCTION knt_datalength(double precision) RETURNS integer LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT 8 $$;
CREATE OR REPLACE FUNCTION knt_datalength(numeric) RETURNS integer LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT 8 $$;
CREATE OR REPLACE FUNCTION knt_datalength(anyelement) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT knt_datalength($1::text) $$;
CREATE OR REPLACE FUNCTION knt_length_arg(n double precision, fn text) RETURNS integer LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  IF n < 0 THEN RAISE EXCEPTION 'Invalid length parameter passed to the % function.', fn; END IF;
  RETURN trunc(n)::integer;
END $$;
CREATE OR REPLACE FUNCTION knt_left(text, double precision) RETURNS text LANGUAGE sql IMMUTABLE
AS $$ SELECT left($1, knt_length_arg($2, 'left')) $$;
CREATE OR REPLACE FUNCTION knt_left(bpchar, double precision) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT knt_left(knt_raw($1), $2) $$;
CREATE OR REPLACE FUNCTION knt_left(anyelement, double precision) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT knt_left($1::text, $2) $$;
CREATE OR REPLACE FUNCTION knt_right(text, double precision) RETURNS text LANGUAGE sql IMMUTABLE
AS $$ SELECT right($1, knt_length_arg($2, 'right')) $$;
CREATE OR REPLACE FUNCTION knt_right(bpchar, double precision) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT knt_right(knt_raw($1), $2) $$;
CREATE OR REPLACE FUNCTION knt_right(anyelement, double precision) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT knt_right($1::text, $2) $$;
CREATE OR REPLACE FUNCTION knt_substring(text, double precision, double precision) RETURNS text LANGUAGE sql IMMUTABLE
AS $$ SELECT substr($1, trunc($2)::integer, knt_length_arg($3, 'substring')) $$;
CREATE OR REPLACE FUNCTION knt_substring(bpchar, double precision, double precision) RETURNS text LANGUAGE sql IMMUTABLE
AS $$ SELECT knt_substring(knt_raw($1), $2, $3) $$;
CREATE OR REPLACE FUNCTION knt_substring(anyelement, double precision, double precision) RETURNS text LANGUAGE sql IMMUTABLE
AS $$ SELECT knt_substring($1::text, $2, $3) $$;
CREATE OR REPLACE FUNCTION knt_ltrim(text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT ltrim($1, ' ') $$;
CREATE OR REPLACE FUNCTION knt_ltrim(bpchar) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT ltrim(knt_raw($1), ' ') $$;
CREATE OR REPLACE FUNCTION knt_ltrim(anyelement) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT ltrim($1::text, ' ') $$;
CREATE OR REPLACE FUNCTION knt_rtrim(text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT rtrim($1, ' ') $$;
CREATE OR REPLACE FUNCTION knt_rtrim(anyelement) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT rtrim($1::text, ' ') $$;
-- Searches run on copies under the binary collation: the server searches no text of the
-- case-blind one.
CREATE OR REPLACE FUNCTION knt_charindex(f text, s text, start double precision DEFAULT 1) RETURNS integer
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE needle text COLLATE "C" := lower(f); hay text COLLATE "C" := lower(s); k integer := greatest(trunc(start), 1);
BEGIN
  IF needle IS NULL OR hay IS NULL THEN RETURN NULL; END IF;
  IF needle = '' THEN RETURN 0; END IF;
  RETURN coalesce(nullif(strpos(substr(hay, k), needle), 0) + k - 1, 0);
END $$;
CREATE OR REPLACE FUNCTION knt_replace(s text, f text, r text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE src text COLLATE "C" := s; pat text COLLATE "C" := f; rep text COLLATE "C" := r;
BEGIN
  IF src IS NULL OR pat IS NULL OR rep IS NULL THEN RETURN NULL; END IF;
  IF pat = '' THEN RETURN src; END IF;
  RETURN regexp_replace(src, regexp_replace(pat, '([^[:alnum:][:space:]])', '\\\1', 'g'), replace(rep, '\', '\\'), 'gi');
END $$;
CREATE OR REPLACE FUNCTION knt_replicate(text, double precision) RETURNS text LANGUAGE sql IMMUTABLE
AS $$ SELECT CASE WHEN $2 < 0 THEN NULL ELSE repeat($1, trunc($2)::integer) END $$;
CREATE OR REPLACE FUNCTION knt_space(double precision) RETURNS text LANGUAGE sql IMMUTABLE
AS $$ SELECT CASE WHEN $1 < 0 THEN NULL ELSE repeat(' ', trunc($1)::integer) END $$;

-- A helper marked PARALLEL SAFE lets the server spread a read that calls it over its workers (an
-- unmarked one keeps every statement that names it on one process); only helpers over built-in
-- functions alone, with no error trap (a trap opens a subtransaction, which a worker may not), are.
-- Numbers: rounding half away from zero (a third argument other than 0 truncates).
CREATE OR REPLACE FUNCTION knt_round(double precision, double precision, double precision DEFAULT 0) RETURNS double precision
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT CASE WHEN coalesce($3, 0) <> 0 THEN trunc($1::numeric, trunc($2)::integer)
  ELSE round($1::numeric, trunc($2)::integer) END::double precision $$;
CREATE OR REPLACE FUNCTION knt_str(double precision, double precision DEFAULT 10, double precision DEFAULT 0) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  len integer := trunc($2); dec integer := least(greatest(trunc($3), 0), 16); s text;
BEGIN
  IF $1 IS NULL THEN RETURN NULL; END IF;
  s := trim(to_char(round($1::numeric, dec), 'FM9999999999999999990' || CASE WHEN dec > 0 THEN '.' || repeat('0', dec) ELSE '' END));
  IF length(s) > len THEN RETURN repeat('*', len); END IF;
  RETURN lpad(s, len);
END $$;
CREATE OR REPLACE FUNCTION knt_isnumeric(text) RETURNS integer LANGUAGE sql IMMUTABLE
AS $$ SELECT CASE WHEN $1 COLLATE "C" ~ '^\s*[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?\s*$' THEN 1 ELSE 0 END $$;
CREATE OR REPLACE FUNCTION knt_isnumeric(double precision) RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT CASE WHEN $1 IS NULL THEN 0 ELSE 1 END $$;

-- CONVERT and CAST to numbers.
CREATE OR REPLACE FUNCTION knt_to_int(text) RETURNS bigint LANGUAGE plpgsql IMMUTABLE STRICT AS $$
BEGIN
  IF btrim($1) = '' THEN RETURN 0; END IF;
  RETURN btrim($1)::bigint;
EXCEPTION WHEN others THEN
  RAISE EXCEPTION 'Conversion failed when converting the value ''%'' to data type int.', $1;
END $$;
CREATE OR REPLACE FUNCTION knt_to_int(double precision) RETURNS bigint LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT trunc($1)::bigint $$;
CREATE OR REPLACE FUNCTION knt_to_decimal(text, integer) RETURNS double precision LANGUAGE plpgsql IMMUTABLE STRICT AS $$
BEGIN
  RETURN round(btrim($1)::numeric, $2)::double precision;
EXCEPTION WHEN others THEN
  RAISE EXCEPTION 'Error converting data type varchar to numeric: ''%''.', $1;
END $$;
CREATE OR REPLACE FUNCTION knt_to_decimal(double precision, integer) RETURNS double precision LANGUAGE sql IMMUTABLE STRICT
AS $$ SELECT round($1::numeric, $2)::double precision $$;
CREATE OR REPLACE FUNCTION knt_to_float(text) RETURNS double precision LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT knt_num($1) $$;
CREATE OR REPLACE FUNCTION knt_to_float(double precision) RETURNS double precision LANGUAGE sql IMMUTABLE STRICT AS $$ SELECT $1 $$;
CREATE OR REPLACE FUNCTION knt_to_bit(text) RETURNS integer LANGUAGE sql IMMUTABLE STRICT
AS $$ SELECT CASE WHEN upper(btrim($1)) = 'TRUE' THEN 1 WHEN upper(btrim($1)) = 'FALSE' THEN 0
  WHEN knt_num($1) <> 0 THEN 1 ELSE 0 END $$;
CREATE OR REPLACE FUNCTION knt_to_bit(double precision) RETURNS integer LANGUAGE sql IMMUTABLE STRICT
AS $$ SELECT CASE WHEN $1 <> 0 THEN 1 ELSE 0 END $$;

-- Dates are text: "YYYY-MM-DD HH:MM:SS.mmm" for a point in time, "YYYY/MM/DD" and the like for
-- a plain date; "YYYYMMDD" too where `compact`. The empty text is 1900-01-01.
CREATE OR REPLACE FUNCTION knt_parse_date(t text, compact boolean DEFAULT true) RETURNS timestamp LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE m text[];
BEGIN
  IF t IS NULL THEN RETURN NULL; END IF;
  IF btrim(t) = '' THEN RETURN timestamp '1900-01-01'; END IF;
  m := regexp_match(t COLLATE "C", '^\s*([0-9]{4})([-/.]?)([0-9]{1,2})\2([0-9]{1,2})(?:[ T]([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2})(?:\.([0-9]{1,3}))?)?)?\s*$');
  IF m IS NULL OR (m[2] = '' AND (NOT compact OR length(m[3]) <> 2 OR length(m[4]) <> 2)) THEN RETURN NULL; END IF;
  RETURN make_timestamp(m[1]::integer, m[3]::integer, m[4]::integer, coalesce(m[5], '0')::integer, coalesce(m[6], '0')::integer,
                        coalesce(m[7], '0')::double precision + coalesce(rpad(m[8], 3, '0'), '0')::double precision / 1000);
EXCEPTION WHEN others THEN RETURN NULL;
END $$;
CREATE OR REPLACE FUNCTION knt_date_arg(t text) RETURNS timestamp LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE d timestamp := knt_parse_date(t);
BEGIN
  IF t IS NOT NULL AND d IS NULL THEN
    RAISE EXCEPTION 'Conversion failed when converting date and/or time from ''%''.', t;
  END IF;
  RETURN d;
END $$;
CREATE OR REPLACE FUNCTION knt_date_arg(n double precision) RETURNS timestamp LANGUAGE sql IMMUTABLE AS $$
SELECT CASE WHEN n >= 10000101 AND knt_parse_date(trunc(n)::bigint::text) IS NOT NULL THEN knt_parse_date(trunc(n)::bigint::text)
  ELSE timestamp '1900-01-01' + n * interval '1 day' END $$;
CREATE OR REPLACE FUNCTION knt_canon(t timestamp) RETURNS text LANGUAGE sql IMMUTABLE
AS $$ SELECT to_char(t, 'YYYY-MM-DD HH24:MI:SS.MS') $$;
CREATE OR REPLACE FUNCTION knt_date_style(t timestamp, style integer) RETURNS text LANGUAGE sql IMMUTABLE AS $$
SELECT CASE style
  WHEN 0 THEN to_char(t, 'Mon ') || lpad(extract(day from t)::text, 2) || to_char(t, ' YYYY ') || lpad(to_char(t, 'FMHH12'), 2) || to_char(t, ':MIAM')
  WHEN 100 THEN to_char(t, 'Mon ') || lpad(extract(day from t)::text, 2) || to_char(t, ' YYYY ') || lpad(to_char(t, 'FMHH12'), 2) || to_char(t, ':MIAM')
  WHEN 1 THEN to_char(t, 'MM/DD/YY') WHEN 101 THEN to_char(t, 'MM/DD/YYYY')
  WHEN 2 THEN to_char(t, 'YY.MM.DD') WHEN 102 THEN to_char(t, 'YYYY.MM.DD')
  WHEN 3 THEN to_char(t, 'DD/MM/YY') WHEN 103 THEN to_char(t, 'DD/MM/YYYY')
  WHEN 4 THEN to_char(t, 'DD.MM.YY') WHEN 104 THEN to_char(t, 'DD.MM.YYYY')
  WHEN 5 THEN to_char(t, 'DD-MM-YY') WHEN 105 THEN to_char(t, 'DD-MM-YYYY')
  WHEN 8 THEN to_char(t, 'HH24:MI:SS') WHEN 108 THEN to_char(t, 'HH24:MI:SS')
  WHEN 10 THEN to_char(t, 'MM-DD-YY') WHEN 110 THEN to_char(t, 'MM-DD-YYYY')
  WHEN 11 THEN to_char(t, 'YY/MM/DD') WHEN 111 THEN to_char(t, 'YYYY/MM/DD')
  WHEN 12 THEN to_char(t, 'YYMMDD') WHEN 112 THEN to_char(t, 'YYYYMMDD')
  WHEN 14 THEN to_char(t, 'HH24:MI:SS:MS') WHEN 114 THEN to_char(t, 'HH24:MI:SS:MS')
  WHEN 20 THEN to_char(t, 'YYYY-MM-DD HH24:MI:SS') WHEN 120 THEN to_char(t, 'YYYY-MM-DD HH24:MI:SS')
  WHEN 21 THEN knt_canon(t) WHEN 25 THEN knt_canon(t) WHEN 121 THEN knt_canon(t)
  WHEN 23 THEN to_char(t, 'YYYY-MM-DD')
  -- The fraction is left out when it is zero.
  WHEN 126 THEN to_char(t, CASE WHEN to_char(t, 'MS') = '000' THEN 'YYYY-MM-DD"T"HH24:MI:SS' ELSE 'YYYY-MM-DD"T"HH24:MI:SS.MS' END)
  WHEN 127 THEN to_char(t, CASE WHEN to_char(t, 'MS') = '000' THEN 'YYYY-MM-DD"T"HH24:MI:SS' ELSE 'YYYY-MM-DD"T"HH24:MI:SS.MS' END)
END $$;

-- CONVERT and CAST to text (dates included): knt_convert(kind, size, value[, style]).
CREATE OR REPLACE FUNCTION knt_convert(kind text, size integer, v text, style integer DEFAULT NULL) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE d timestamp; s text := v;
BEGIN
  IF v IS NULL THEN RETURN NULL; END IF;
  IF kind = 'DATETIME' THEN RETURN knt_canon(knt_date_arg(v)); END IF;
  IF kind = 'DATE' THEN RETURN to_char(knt_date_arg(v), 'YYYY-MM-DD'); END IF;
  IF style IS NOT NULL THEN
    d := knt_parse_date(v, false);
    IF d IS NOT NULL AND knt_date_style(d, style) IS NOT NULL THEN s := knt_date_style(d, style);
    ELSIF d IS NOT NULL AND style <> 0 THEN RAISE EXCEPTION 'Style % is not supported for dates.', style;
    END IF;
  END IF;
  IF size >= 0 THEN
    s := left(s, size);
    IF kind = 'CHAR' THEN s := rpad(s, size); END IF;
  END IF;
  RETURN s;
END $$;
CREATE OR REPLACE FUNCTION knt_convert(kind text, size integer, v double precision, style integer DEFAULT NULL) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE s text;
BEGIN
  IF v IS NULL THEN RETURN NULL; END IF;
  IF kind IN ('DATETIME', 'DATE') OR (style IS NOT NULL AND v >= 10000101 AND v = trunc(v) AND knt_date_style(knt_date_arg(v), style) IS NOT NULL) THEN
    RETURN knt_convert(kind, size, knt_canon(knt_date_arg(v)), style);
  END IF;
  s := v::text;
  IF size >= 0 AND length(s) > size THEN
    IF v = trunc(v) THEN RETURN '*'; END IF;
    RAISE EXCEPTION 'Arithmetic overflow error converting numeric to data type varchar.';
  END IF;
  RETURN knt_convert(kind, size, s);
END $$;

-- DATEADD, DATEDIFF, DATEPART over date texts; weeks begin on Sunday.
CREATE OR REPLACE FUNCTION knt_dateadd(part text, n double precision, d text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE t timestamp; k bigint;
BEGIN
  IF n IS NULL OR d IS NULL THEN RETURN NULL; END IF;
  t := knt_date_arg(d);
  k := trunc(n);
  t := CASE part
    WHEN 'YEAR' THEN t + make_interval(years => k::integer)
    WHEN 'QUARTER' THEN t + make_interval(months => (3 * k)::integer)
    WHEN 'MONTH' THEN t + make_interval(months => k::integer)
    WHEN 'WEEK' THEN t + make_interval(days => (7 * k)::integer)
    WHEN 'HOUR' THEN t + k * interval '1 hour'
    WHEN 'MINUTE' THEN t + k * interval '1 minute'
    WHEN 'SECOND' THEN t + k * interval '1 second'
    WHEN 'MILLISECOND' THEN t + k * interval '1 millisecond'
    ELSE t + make_interval(days => k::integer) END;
  IF extract(year FROM t) < 1 OR extract(year FROM t) > 9999 THEN
    RAISE EXCEPTION 'Adding a value to a ''datetime'' column caused an overflow.';
  END IF;
  RETURN knt_canon(t);
END $$;
CREATE OR REPLACE FUNCTION knt_day_number(t timestamp) RETURNS bigint LANGUAGE sql IMMUTABLE
AS $$ SELECT (t::date - date '1900-01-01')::bigint $$;
-- A date plus a number of days, as `+` of a date and a number is in the source dialect.
CREATE OR REPLACE FUNCTION knt_date_plus(d text, n double precision) RETURNS text LANGUAGE sql IMMUTABLE STRICT
AS $$ SELECT knt_canon(knt_date_arg(d) + round(n * 86400000) * interval '1 millisecond') $$;
CREATE OR REPLACE FUNCTION knt_datediff(part text, a text, b text) RETURNS bigint LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE ta timestamp; tb timestamp;
BEGIN
  IF a IS NULL OR b IS NULL THEN RETURN NULL; END IF;
  ta := knt_date_arg(a);
  tb := knt_date_arg(b);
  RETURN CASE part
    WHEN 'YEAR' THEN extract(year FROM tb) - extract(year FROM ta)
    WHEN 'QUARTER' THEN (extract(year FROM tb) * 4 + extract(quarter FROM tb)) - (extract(year FROM ta) * 4 + extract(quarter FROM ta))
    WHEN 'MONTH' THEN (extract(year FROM tb) * 12 + extract(month FROM tb)) - (extract(year FROM ta) * 12 + extract(month FROM ta))
    WHEN 'WEEK' THEN floor((knt_day_number(tb) + 1) / 7.0) - floor((knt_day_number(ta) + 1) / 7.0)
    WHEN 'HOUR' THEN floor(extract(epoch FROM tb) / 3600) - floor(extract(epoch FROM ta) / 3600)
    WHEN 'MINUTE' THEN floor(extract(epoch FROM tb) / 60) - floor(extract(epoch FROM ta) / 60)
    WHEN 'SECOND' THEN floor(extract(epoch FROM tb)) - floor(extract(epoch FROM ta))
    WHEN 'MILLISECOND' THEN floor(extract(epoch FROM tb) * 1000) - floor(extract(epoch FROM ta) * 1000)
    ELSE knt_day_number(tb) - knt_day_number(ta) END;
END $$;
CREATE OR REPLACE FUNCTION knt_datepart(part text, d text) RETURNS integer LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE t timestamp;
BEGIN
  IF d IS NULL THEN RETURN NULL; END IF;
  t := knt_date_arg(d);
  RETURN CASE part
    WHEN 'YEAR' THEN extract(year FROM t)
    WHEN 'QUARTER' THEN extract(quarter FROM t)
    WHEN 'MONTH' THEN extract(month FROM t)
    WHEN 'DAYOFYEAR' THEN extract(doy FROM t)
    WHEN 'WEEK' THEN (extract(doy FROM t) - 1 + extract(dow FROM date_trunc('year', t)))::integer / 7 + 1
    WHEN 'WEEKDAY' THEN extract(dow FROM t) + 1
    WHEN 'HOUR' THEN extract(hour FROM t)
    WHEN 'MINUTE' THEN extract(minute FROM t)
    WHEN 'SECOND' THEN floor(extract(second FROM t))
    WHEN 'MILLISECOND' THEN floor(extract(milliseconds FROM t))::integer % 1000
    ELSE extract(day FROM t) END;
END $$;
CREATE OR REPLACE FUNCTION knt_dateadd(part text, n double precision, d double precision) RETURNS text LANGUAGE sql IMMUTABLE
AS $$ SELECT knt_dateadd(part, n, knt_canon(knt_date_arg(d))) $$;
CREATE OR REPLACE FUNCTION knt_datepart(part text, d double precision) RETURNS integer LANGUAGE sql IMMUTABLE
AS $$ SELECT knt_datepart(part, knt_canon(knt_date_arg(d))) $$;

-- LIKE of the source dialect for a pattern known only at run time: %, _, [set], [^set]. The
-- pattern is searched under the binary collation: called on a case-blind column, the function's
-- texts take that column's collation, under which the server searches no text.
CREATE OR REPLACE FUNCTION knt_like(s text, p text, esc text DEFAULT NULL) RETURNS boolean LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE r text := '^'; i integer := 1; c text; close integer; body text;
BEGIN
  IF s IS NULL OR p IS NULL THEN RETURN NULL; END IF;
  WHILE i <= length(p) LOOP
    c := substr(p, i, 1);
    IF esc IS NOT NULL AND c = esc COLLATE "C" AND i < length(p) THEN
      i := i + 1;
      r := r || regexp_replace(substr(p, i, 1) COLLATE "C", '([^[:alnum:]])', '\\\1');
    ELSIF c = '%' THEN r := r || '.*';
    ELSIF c = '_' THEN r := r || '.';
    ELSIF c = '[' AND strpos(substr(p, i + 1) COLLATE "C", ']') > 0 THEN
      close := i + strpos(substr(p, i + 1) COLLATE "C", ']');
      body := substr(p, i + 1, close - i - 1);
      r := r || '[' || CASE WHEN left(body, 1) = '^' THEN '^' || regexp_replace(substr(body, 2) COLLATE "C", '([\\\[\]])', '\\\1', 'g')
                            ELSE regexp_replace(body COLLATE "C", '([\\\[\]])', '\\\1', 'g') END || ']';
      i := close;
    ELSE r := r || regexp_replace(c COLLATE "C", '([^[:alnum:]])', '\\\1');
    END IF;
    i := i + 1;
  END LOOP;
  RETURN rtrim(s, ' ') COLLATE "und-x-icu" ~* (r || '$');
END $$;

-- INFORMATION_SCHEMA.COLUMNS as the length checks read it: the declared types come from the
-- columns' comments, which the translated CREATE TABLE writes.
CREATE OR REPLACE VIEW information_schema_columns AS
SELECT TABLE_NAME, COLUMN_NAME, ORDINAL_POSITION, lower(BASE) AS DATA_TYPE,
  CASE WHEN BASE IN ('CHAR', 'VARCHAR', 'NCHAR', 'NVARCHAR', 'CHARACTER', 'SYSNAME') THEN
         CASE WHEN N1 = 'MAX' THEN -1 WHEN N1 IS NULL OR N1 = '' THEN 1 ELSE N1::integer END
       WHEN BASE IN ('TEXT', 'NTEXT') THEN 2147483647 END AS CHARACTER_MAXIMUM_LENGTH,
  CASE WHEN BASE IN ('DECIMAL', 'NUMERIC', 'DEC') THEN coalesce(nullif(N1, '')::integer, 18)
       WHEN BASE IN ('INT', 'INTEGER') THEN 10 WHEN BASE = 'SMALLINT' THEN 5 WHEN BASE = 'BIGINT' THEN 19
       WHEN BASE = 'TINYINT' THEN 3 WHEN BASE = 'MONEY' THEN 19 WHEN BASE = 'SMALLMONEY' THEN 10
       WHEN BASE = 'FLOAT' THEN 53 WHEN BASE = 'REAL' THEN 24 END AS NUMERIC_PRECISION,
  CASE WHEN BASE IN ('DECIMAL', 'NUMERIC', 'DEC') THEN coalesce(nullif(N2, '')::integer, 0)
       WHEN BASE IN ('INT', 'INTEGER', 'SMALLINT', 'BIGINT', 'TINYINT') THEN 0
       WHEN BASE IN ('MONEY', 'SMALLMONEY') THEN 4 END AS NUMERIC_SCALE,
  IS_NULLABLE
FROM (
  SELECT upper(c.relname)::text COLLATE knt AS TABLE_NAME, upper(a.attname)::text COLLATE knt AS COLUMN_NAME,
    a.attnum::integer AS ORDINAL_POSITION, CASE WHEN a.attnotnull THEN 'NO' ELSE 'YES' END::text AS IS_NULLABLE,
    upper(btrim(split_part(T, '(', 1))) AS BASE,
    btrim(split_part(split_part(rtrim(split_part(T, '(', 2), ') '), ',', 1), ')', 1)) AS N1,
    btrim(split_part(rtrim(split_part(T, '(', 2), ') '), ',', 2)) AS N2
  FROM pg_class c
  JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped
  CROSS JOIN LATERAL (SELECT upper(coalesce(col_description(c.oid, a.attnum), format_type(a.atttypid, a.atttypmod))) AS T) d
  WHERE c.relkind IN ('r', 'v', 'p') AND pg_table_is_visible(c.oid)
    AND c.relnamespace NOT IN ('pg_catalog'::regnamespace, 'information_schema'::regnamespace)) q;
)SQL";

} // namespace

// Returns the complete script, marker included, without running it. The helpers count as the
// source dialect does, which the numbers show: knt_charindex('b', 'abcb', 3) searches 'cb', finds
// 2 and returns 2 + 3 - 1 = 4; knt_str(1234, 3) does not fit and gives '***'; the number 2 as a
// date is 1900-01-03, while 20240315 is read as 2024-03-15. Weeks in knt_datediff change on
// Sunday: Saturday 1900-01-06 has day number 5 and floor(6 / 7) = 0, the next day floor(7 / 7) =
// 1, so the difference is 1.
std::string pgSupportSql()
{
    // The marker comes last, after all the definitions it vouches for. With version 10 its body is
    // exactly ` SELECT 10 `, blanks included, and ensurePgSupport() compares that text character
    // by character. A change of spacing on one side alone would make the check miss, and the whole
    // script would then run again on every call. The number is written into the body rather than
    // kept in a table, so it can be read from the catalogue without calling anything.
    return std::string(kSupport) + "\nCREATE OR REPLACE FUNCTION knt_support_version() RETURNS integer LANGUAGE sql IMMUTABLE AS $$ SELECT " +
           std::to_string(kSupportVersion) + " $$;\n";
}

// Brings the database behind `link` to this program's version of the support text and does nothing
// if it is there already, so it may be called repeatedly. It opens and ends its own transaction;
// call it outside one, because in PostgreSQL a second BEGIN does not nest and the COMMIT here
// would end the caller's transaction. A failed install is rolled back and reported by the
// exception. The sequence is: check without a lock, lock, check again, install, commit.
void ensurePgSupport(PgLink& link)
{
    // Read from the catalogue, which never fails (a call of a missing function would spoil the
    // transaction the install runs in).
    auto installed = [&] {
        // Created anew in each call, so the second check cannot count rows left over from the
        // first.
        std::vector<ResultSet> rs;
        // PostgreSQL keeps the text between the $$ marks unchanged in prosrc, which allows this
        // comparison with ` SELECT 10 `. The test is for equality, not for a minimum: a program
        // with number 9 that meets a database at 10 installs its own text and sets the marker to
        // 9.
        link.query("SELECT 1 FROM pg_proc WHERE proname = 'knt_support_version' AND prosrc = ' SELECT " +
                       std::to_string(kSupportVersion) + " '",
                   &rs);
        // No row means that the marker is absent or has another number; both call for an install.
        // The test for an empty vector must come first, as rs[0] needs an element.
        return !rs.empty() && rs[0].rowCount() == 1;
    };
    // The usual case ends here after one catalogue query, with no transaction opened and no lock
    // taken, so sessions that start together on an up-to-date database do not wait for each other.
    if (installed()) return;
    // Waits until any other session holding the key has finished its install. Without it, two
    // sessions replacing the same functions at once could fail on each other's catalogue rows. The
    // lock belongs to the transaction, which is why BEGIN comes first in the same call: COMMIT or
    // ROLLBACK releases it, there is no unlock to forget, and a lost connection frees it too.
    link.exec("BEGIN; SELECT pg_advisory_xact_lock(" + std::to_string(kInstallLock) + ")");
    // PostgreSQL treats definitions as part of the transaction, so an error halfway through the
    // script leaves the earlier functions and the earlier marker as they were, not a mixture of
    // two versions.
    try {
        // Asked again because the answer may have changed during the wait: sessions A and B both
        // miss the marker, A installs and commits, then B gets the lock, finds the marker and
        // skips the script. At the default isolation level each statement sees what was committed
        // before it, so B does see A's work. On an older database OR REPLACE keeps functions that
        // operators use, but PostgreSQL refuses a new return type or renamed parameters, and lets
        // a view only gain columns at its end; such a change needs a DROP in the script.
        if (!installed()) link.exec(pgSupportSql());
        // Makes the definitions and their marker visible to other sessions in one step and
        // releases the lock. It also runs when the second check found nothing to do, since the
        // transaction opened for the lock has to end.
        link.exec("COMMIT");
    } catch (...) {
        // After an error PostgreSQL refuses further statements until the transaction ends. This
        // ends it, so that the link can be used again, and lets go of the lock, so that a waiting
        // session can try its own install.
        link.exec("ROLLBACK");
        // Passes on the exception that was caught, with its type intact, so the caller learns that
        // the helpers were not installed.
        throw;
    }
}

} // namespace db::sql
