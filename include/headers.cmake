# The installed headers of include/tallimo/, the one list of them: the
# library's sources and its install rule (src/CMakeLists.txt) and the install
# test (tests/consumer/run.cmake) read it. The generated tallimo_export.h is
# installed beside them.
set(TALLIMO_PUBLIC_HEADER_NAMES
    conversion.h
    converter.h
    currency.h
    dimension.h
    identifiers.h
    unit.h
    unitcategory.h
    value.h
)
