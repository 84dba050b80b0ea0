# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# cmake -DCXX=... -DSOURCE_DIR=... -DGENERATED_DIR=... -DLIBRARY=... -DLIBS=... -DSOFT=0|1
#       -DWORK_DIR=... [-DEMULATOR=...] [-DFLAGS=...] -P consumer_check.cmake
# Builds tests/estimate/consumer.cpp as an outside program would and runs it,
# then checks that asking for the other Extended is refused at compile time.
set(source ${SOURCE_DIR}/tests/estimate/consumer.cpp)
set(program ${WORK_DIR}/estimate_consumer)
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
execute_process(
  COMMAND ${CXX} -std=c++20 ${flags} -I${SOURCE_DIR} -I${GENERATED_DIR} ${source} ${LIBRARY} ${LIBS} -o ${program}
  RESULT_VARIABLE built ERROR_VARIABLE errors)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "the consumer did not build:\n${errors}")
endif()
execute_process(COMMAND ${EMULATOR} ${program} RESULT_VARIABLE ran OUTPUT_VARIABLE out)
if(NOT ran EQUAL 0)
  message(FATAL_ERROR "the consumer built but computed \"${out}\" (status ${ran})")
endif()
message(STATUS "consumer: ${out}")

if(SOFT)
  set(other 0)
else()
  set(other 1)
endif()
execute_process(
  COMMAND ${CXX} -std=c++20 -fsyntax-only -DESTIMATE_SOFT_EXTENDED=${other} -I${SOURCE_DIR} -I${GENERATED_DIR} ${source}
  RESULT_VARIABLE refused ERROR_VARIABLE errors)
if(refused EQUAL 0 OR NOT errors MATCHES "can't choose the other Extended")
  message(FATAL_ERROR "ESTIMATE_SOFT_EXTENDED=${other} was not refused:\n${errors}")
endif()
message(STATUS "consumer: ESTIMATE_SOFT_EXTENDED=${other} refused")
