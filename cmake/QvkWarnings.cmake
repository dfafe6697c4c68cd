# Compiler settings shared by every target of the project.
function(qvk_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # Floating-point faults are part of the design: the calculation guard reads the exception
  # flags, so the optimiser must keep every operation that can raise one.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE -ffp-exception-behavior=maytrap)
  else()
    target_compile_options(${target} PRIVATE -ftrapping-math -fno-finite-math-only)
  endif()
endfunction()

if(QVK_SANITIZE)
  # Division of reals by zero is caught by the calculation guard, not by the sanitizer.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=float-divide-by-zero
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # Coverage for the fuzz targets (tests/fuzz), which link the project's libraries.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
endif()
