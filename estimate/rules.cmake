# SPDX-FileCopyrightText: 2027 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# estimate_rules_table(JSON OUTPUT [AGES_OUTPUT]): the rules by year, from a
# JSON file a person edits (estimate/rules.json), as C++ rows for
# estimate/rules.cpp; and the insurance pension's ages by year of birth as
# arrays for estimate/insurance.h.
# CMake's own JSON reader does the parsing; a key the table doesn't know, a
# year out of order or a value of the wrong kind stops the build.

# key, RulesRow member, kind (bool, int, bands), in the members' order.
set(ESTIMATE_RULES_FIELDS
  new_contributions newContributions bool
  payout_months payoutMonths int
  subsistence_minimum subsistenceMinimum int
  lump_sum_share_percent lumpSumSharePercent int
  pds_cofinancing_cap pdsCofinancingCap int
  pds_cofinancing_years pdsCofinancingYears int
  pds_cofinancing_minimum_own pdsCofinancingMinimumOwn int
  pds_cofinancing_bands pdsCofinancingBands bands
  pds_deduction_limit pdsDeductionLimit int
  pds_own_guarantee pdsOwnGuarantee int
  pds_years_to_payout pdsYearsToPayout int
  insurance_point_cost_kopecks insurancePointCostKopecks int
  insurance_fixed_payment_kopecks insuranceFixedPaymentKopecks int
  insurance_maximum_base insuranceMaximumBase int
  insurance_year_points_cap_thousandths insuranceYearPointsCapThousandths int
  insurance_minimum_record_years insuranceMinimumRecordYears int
  insurance_minimum_points_thousandths insuranceMinimumPointsThousandths int)

function(_estimate_rules_literal out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

function(_estimate_rules_int out json what)
  if(NOT json MATCHES "^-?[0-9]+$")
    message(FATAL_ERROR "rules: ${what} is not a whole number: ${json}")
  endif()
  set(${out} "${json}" PARENT_SCOPE)
endfunction()

# Writes `content` to `output` only when it changes, so a configure doesn't
# rebuild the core.
function(_estimate_rules_write output content)
  set(old "")
  if(EXISTS "${output}")
    file(READ "${output}" old)
  endif()
  if(NOT old STREQUAL content)
    file(WRITE "${output}" "${content}")
  endif()
endfunction()

# "{{1959, 726}, ...}" from the ages of one sex.
function(_estimate_rules_ages out text json sex)
  string(JSON n LENGTH "${text}" insurance_ages ${sex})
  math(EXPR last "${n} - 1")
  set(rows "")
  foreach(i RANGE 0 ${last})
    string(JSON born GET "${text}" insurance_ages ${sex} ${i} 0)
    string(JSON months GET "${text}" insurance_ages ${sex} ${i} 1)
    _estimate_rules_int(born "${born}" "insurance_ages ${sex}")
    _estimate_rules_int(months "${months}" "insurance_ages ${sex}")
    string(APPEND rows "{${born}, ${months}}, ")
  endforeach()
  set(${out} "std::array<InsuranceAge, ${n}>{{${rows}}}" PARENT_SCOPE)
endfunction()

function(estimate_rules_table json output)
  file(READ "${json}" text)
  string(JSON checked ERROR_VARIABLE err GET "${text}" checked)
  if(err)
    message(FATAL_ERROR "rules: ${json}: ${err}")
  endif()
  string(JSON count LENGTH "${text}" years)
  if(count EQUAL 0)
    message(FATAL_ERROR "rules: ${json} has no year")
  endif()
  set(known year)
  set(fields ${ESTIMATE_RULES_FIELDS})
  list(LENGTH fields n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 3)
    list(GET fields ${i} key)
    list(APPEND known ${key})
  endforeach()

  _estimate_rules_literal(checked_literal "${checked}")
  get_filename_component(name "${json}" NAME)
  set(body "// Generated from ${name}; edit that file.\nconstexpr RulesRow kRulesRows[] = {\n")
  set(previous "")
  math(EXPR last_year "${count} - 1")
  foreach(y RANGE 0 ${last_year})
    string(JSON year GET "${text}" years ${y} year)
    _estimate_rules_int(year "${year}" "a year")
    if(NOT previous STREQUAL "" AND NOT year GREATER previous)
      message(FATAL_ERROR "rules: ${json}: ${year} follows ${previous}; the years go up")
    endif()
    set(previous ${year})
    string(JSON keys LENGTH "${text}" years ${y})
    math(EXPR last_key "${keys} - 1")
    foreach(k RANGE 0 ${last_key})
      string(JSON key MEMBER "${text}" years ${y} ${k})
      if(NOT key IN_LIST known)
        message(FATAL_ERROR "rules: ${json}: ${year} gives ${key}, which the table doesn't know")
      endif()
    endforeach()
    set(row "    {.year = ${year}")
    foreach(i RANGE 0 ${last} 3)
      list(GET fields ${i} key)
      math(EXPR m "${i} + 1")
      math(EXPR t "${i} + 2")
      list(GET fields ${m} member)
      list(GET fields ${t} kind)
      string(JSON type ERROR_VARIABLE missing TYPE "${text}" years ${y} ${key})
      if(missing)
        continue()
      endif()
      string(JSON source ERROR_VARIABLE err GET "${text}" years ${y} ${key} source)
      if(err OR source STREQUAL "")
        message(FATAL_ERROR "rules: ${json}: ${year} ${key} has no source")
      endif()
      _estimate_rules_literal(source "${source}")
      string(JSON vtype TYPE "${text}" years ${y} ${key} value)
      string(JSON value GET "${text}" years ${y} ${key} value)
      if(kind STREQUAL "bool")
        if(NOT vtype STREQUAL "BOOLEAN")
          message(FATAL_ERROR "rules: ${json}: ${year} ${key} is true or false")
        endif()
        if(value)
          set(value true)
        else()
          set(value false)
        endif()
      elseif(kind STREQUAL "int")
        _estimate_rules_int(value "${value}" "${year} ${key}")
      else()
        string(JSON bands LENGTH "${text}" years ${y} ${key} value)
        if(NOT bands EQUAL 2)
          message(FATAL_ERROR "rules: ${json}: ${year} ${key} has two bands")
        endif()
        set(value "{{{")
        foreach(b 0 1)
          string(JSON up GET "${text}" years ${y} ${key} value ${b} 0)
          string(JSON per GET "${text}" years ${y} ${key} value ${b} 1)
          _estimate_rules_int(up "${up}" "${year} ${key}")
          _estimate_rules_int(per "${per}" "${year} ${key}")
          string(APPEND value "{${up}, ${per}}, ")
        endforeach()
        string(JSON above GET "${text}" years ${y} ${key} above)
        _estimate_rules_int(above "${above}" "${year} ${key}")
        string(APPEND value "}}, ${above}}")
      endif()
      string(APPEND row ",\n     .${member} = {true, ${value}, ${source}}")
    endforeach()
    string(APPEND body "${row}},\n")
  endforeach()
  string(APPEND body "};\nconstexpr std::string_view kRulesChecked = ${checked_literal};\n")
  _estimate_rules_write("${output}" "${body}")
  if(ARGC GREATER 2)
    string(JSON source GET "${text}" insurance_ages source)
    _estimate_rules_literal(source "${source}")
    _estimate_rules_ages(men "${text}" "${json}" men)
    _estimate_rules_ages(women "${text}" "${json}" women)
    _estimate_rules_write("${ARGV2}" "// Generated from ${name}; edit that file.
inline constexpr auto kInsuranceAgesMen = ${men};
inline constexpr auto kInsuranceAgesWomen = ${women};
inline constexpr std::string_view kInsuranceAgesSource = ${source};
")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${json}")
endfunction()
