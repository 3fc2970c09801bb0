# Fails on an include that points up the floors of docs/architecture.md, and on a Qt or POSIX header outside
# platform/. The floors are read from that document, bottom floor last; a new floor is one line there (and its
# word in TRACOVA_FLOORS of src/CMakeLists.txt, which must list them in the same order).
#
#   cmake -DSOURCE_DIR=... -DFLOORS="platform;records;..." -P cmake/check_floors.cmake

file(READ ${SOURCE_DIR}/docs/architecture.md document)
string(REGEX MATCH "## The floors[^`]*```\n([^`]*)```" block "${document}")
string(REGEX MATCHALL "\n[a-z_]+/ " named "\n${CMAKE_MATCH_1}")
set(order)
foreach(line IN LISTS named)
    string(REGEX REPLACE "[\n/ ]" "" floor "${line}")
    list(PREPEND order ${floor})
endforeach()
if(NOT order STREQUAL FLOORS)
    message(FATAL_ERROR "docs/architecture.md has the floors ${order}, src/CMakeLists.txt ${FLOORS}")
endif()

# Headers of the system and of Qt, which only platform/ may include.
set(system_header "^(Q[A-Za-z]*|Qt[A-Za-z]+/.*|sys/.*|unistd|fcntl|termios|poll|dirent|pthread|spawn|dlfcn|execinfo|pwd|grp|semaphore|netinet/.*|arpa/.*)(\\.h)?$")

set(faults 0)
foreach(floor IN LISTS order)
    list(FIND order ${floor} level)
    file(GLOB_RECURSE sources ${SOURCE_DIR}/src/${floor}/*.h ${SOURCE_DIR}/src/${floor}/*.cpp)
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
        file(STRINGS ${source} includes REGEX "^#include")
        foreach(include IN LISTS includes)
            if(include MATCHES "^#include \"([a-z_]+)/")
                list(FIND order ${CMAKE_MATCH_1} target)
                if(target GREATER level)
                    message(SEND_ERROR "${shown}: ${include} points up, from ${floor}/ to ${CMAKE_MATCH_1}/")
                    math(EXPR faults "${faults} + 1")
                endif()
            elseif(include MATCHES "^#include <([^>]+)>" AND NOT floor STREQUAL "platform")
                if(CMAKE_MATCH_1 MATCHES "${system_header}")
                    message(SEND_ERROR "${shown}: ${include} is a Qt or POSIX header outside platform/")
                    math(EXPR faults "${faults} + 1")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()
if(faults GREATER 0)
    message(FATAL_ERROR "${faults} includes break the floors")
endif()
