# What ctest runs: each unit test, each scenario, the checks of the tools, and the real game in a real window.

# A ceiling against a hang, not a measure of speed: under the sanitizers the longest scenarios, the whole tutorial
# among them, run several times slower, and all run at once.
if(MERGEHOLD_SANITIZE)
  set(test_timeout 1800)
else()
  set(test_timeout 600)
endif()

include(GoogleTest)
gtest_discover_tests(unit_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                     PROPERTIES TIMEOUT ${test_timeout})

# The tests run in the build folder, so that is where a scenario's screenshots land.
function(add_check name)
  add_test(NAME ${name} COMMAND ${ARGN})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${test_timeout})
endfunction()

file(GLOB scenarios CONFIGURE_DEPENDS tests/scenarios/*.txt)
foreach(scenario IN LISTS scenarios)
  get_filename_component(name ${scenario} NAME_WE)
  add_check(scenario/${name} playtest ${scenario})
endforeach()

add_check(tools/check_includes ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/tools/check_includes_test.py)
add_check(tools/playtest ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/tools/playtest_test.py $<TARGET_FILE:playtest>)
foreach(mode pvp pve rogue equality)
  add_check(soak/${mode} ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/tools/soak_test.py $<TARGET_FILE:soak> ${mode})
endforeach()
add_check(soak/days ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/tools/soak_days_test.py $<TARGET_FILE:soak>)
add_check(window/real_game xvfb-run --auto-servernum "--server-args=-screen 0 1280x1400x24"
          ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/app/real_game_test.py $<TARGET_FILE:mergehold>)
# Short forms of the long campaigns in tools/campaign: random play with restarts, clock moves and outages, and kills.
add_check(campaign/monkey ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/campaign/campaign.py $<TARGET_FILE:playtest>
          --actions 600 --seeds 1 --jobs 3 --profiles ,veteran,newcomer)
add_check(campaign/kill ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/campaign/kill.py $<TARGET_FILE:playtest>
          --trials 2 --gestures 20 --profiles veteran,collector)
add_check(campaign/hostile ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/campaign/hostile.py $<TARGET_FILE:playtest>
          --trials 24 --jobs 3)
add_check(campaign/kill_in_purchase ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/campaign/kill.py
          $<TARGET_FILE:playtest> --trials 3 --gestures 10 --buy season_pass_10_levels --profiles collector)
# A stop after a sample of the writes, drawn afresh, of a purchase, the daily rewards and the season pass's rewards.
add_check(campaign/stops ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/campaign/stops.py $<TARGET_FILE:playtest>
          --scripts pass_with_levels,daily_rewards,season_pass --sample 6 --jobs 3)
add_check(campaign/kill_in_match ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/campaign/kill.py
          $<TARGET_FILE:playtest> --trials 2 --gestures 20 --match pve --first-seed 508 --profiles champion,signed_in)
# A start with a thousand live events within its budget of processor time, and a start with tens of thousands of
# collected gifts in time linear in their number, measured in the release build alone.
if(TARGET bench_events AND CMAKE_BUILD_TYPE STREQUAL "Release")
  add_check(bench/events ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/tools/bench_events_test.py
            $<TARGET_FILE:bench_events>)
  add_check(bench/gifts ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/tools/bench_gifts_test.py
            $<TARGET_FILE:bench_events>)
endif()
