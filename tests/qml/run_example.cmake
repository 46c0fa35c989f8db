# Runs the example window offscreen with --screenshot: it must print the
# result of its first conversion, 10 km in miles, and save a picture of the
# whole window.
#   cmake -DEXAMPLE=<program> -DSCREENSHOT=<file.png> -P run_example.cmake

file(REMOVE ${SCREENSHOT})
execute_process(COMMAND ${EXAMPLE} --screenshot ${SCREENSHOT}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the example exited with ${status}:\n${out}${err}")
endif()
if(NOT out STREQUAL "6.21371 miles\n")
    message(FATAL_ERROR "the example shows \"${out}\", not \"6.21371 miles\"")
endif()

# A PNG file of the window's size: the signature, then the header chunk
# with the width and height (480 by 360, big-endian).
if(NOT EXISTS ${SCREENSHOT})
    message(FATAL_ERROR "no screenshot was saved")
endif()
file(READ ${SCREENSHOT} head LIMIT 24 HEX)
if(NOT head MATCHES "^89504e470d0a1a0a0000000d49484452000001e000000168$")
    message(FATAL_ERROR "the screenshot is no PNG of 480 by 360: ${head}")
endif()
file(SIZE ${SCREENSHOT} size)
if(size LESS 4000)
    message(FATAL_ERROR "the screenshot is nearly empty (${size} bytes)")
endif()
