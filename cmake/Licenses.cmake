# Collects the licence texts of the libraries that the program links, from the packages that supplied them.

set(license_folder ${QOZ_FRAMEWORK_DIR}/Documentation/Licenses)
file(REMOVE_RECURSE ${license_folder})

function(qoz_collect_license title package)
    set(text /usr/share/doc/${package}/copyright)
    if(EXISTS ${text})
        configure_file(${text} ${license_folder}/${title}.txt COPYONLY)
    else()
        message(WARNING "No licence text of ${title} at ${text}: add it to ${license_folder} before distributing.")
    endif()
endfunction()

qoz_collect_license(alsa-lib libasound2-dev)
qoz_collect_license(Cairo libcairo2-dev)
qoz_collect_license(FFmpeg libavformat-dev)
qoz_collect_license(FFTW libfftw3-dev)
qoz_collect_license(Graphviz libgraphviz-dev)
qoz_collect_license(http-parser libhttp-parser-dev)
qoz_collect_license(ICU libicu-dev)
qoz_collect_license(json-c libjson-c-dev)
qoz_collect_license(libepoxy libepoxy-dev)
qoz_collect_license(libxcb libxcb1-dev)
qoz_collect_license(muParser libmuparser-dev)
qoz_collect_license(Pango libpango1.0-dev)
qoz_collect_license(PulseAudio libpulse-dev)
qoz_collect_license(Qt qt6-base-dev)
qoz_collect_license(RtAudio librtaudio-dev)
qoz_collect_license(ZeroMQ libzmq3-dev)

# The encoder behind FFmpeg; its package is named after its version.
file(GLOB x264 RELATIVE /usr/share/doc /usr/share/doc/libx264-*)
list(POP_BACK x264 x264_package)
qoz_collect_license(x264 "${x264_package}")

# Those texts refer to the common licences rather than quote them.
foreach(license Apache-2.0 GPL-2 GPL-3 LGPL-2 LGPL-2.1 LGPL-3)
    if(EXISTS /usr/share/common-licenses/${license})
        configure_file(/usr/share/common-licenses/${license} ${license_folder}/${license}.txt COPYONLY)
    endif()
endforeach()
