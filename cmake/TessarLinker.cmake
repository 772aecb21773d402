# Optimised builds carry line tables only: backtraces and profiles keep their files and lines,
# while the build folder stays a few GB (full debug information in every test and benchmark
# program made it 12 GB). The debug preset keeps full information.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
  # -DTESSAR_COMPRESS_OBJECTS=ON compresses the objects' line tables as the compiler writes them
  # (zlib, which every linker here reads; the linker inflates them as it links): they are half
  # of each object, so the objects take 0.44 GB instead of 0.74 after a whole build, for no
  # longer a build. Off by default: a folder that turns it on compiles everything again, its
  # objects no longer those of the shared compile cache. CI (.ci/run) turns it on.
  option(TESSAR_COMPRESS_OBJECTS "Compress the objects' debug sections" OFF)
  if(TESSAR_COMPRESS_OBJECTS)
    include(CheckCXXCompilerFlag)
    check_cxx_compiler_flag(-gz=zlib TESSAR_HAS_GZ_ZLIB)
    if(TESSAR_HAS_GZ_ZLIB)
      add_compile_options($<$<CONFIG:RelWithDebInfo>:-gz=zlib>)
    endif()
  endif()
  include(CheckLinkerFlag)
  # LLVM's linker (Debian's lld, which scripts/setup installs) when it is there: it links a test
  # program in a quarter to a half of the time GNU ld takes (about a second), which a change to
  # a library pays once for each of the sixty-odd programs that link it. -DTESSAR_LLD=OFF keeps
  # the system's linker.
  option(TESSAR_LLD "Link with lld when the compiler can use it" ON)
  set(_link_with)
  if(TESSAR_LLD)
    # A "no" is asked again at each configure, so lld installed after a folder's first configure
    # (scripts/setup installs it) is taken up.
    if(DEFINED TESSAR_HAS_LLD AND NOT TESSAR_HAS_LLD)
      unset(TESSAR_HAS_LLD CACHE)
    endif()
    check_linker_flag(CXX "-fuse-ld=lld" TESSAR_HAS_LLD)
    if(TESSAR_HAS_LLD)
      set(_link_with -fuse-ld=lld)
      add_link_options(-fuse-ld=lld)
    endif()
  endif()
  # The linker compresses those tables in every program (zstd where it can, else zlib); gdb,
  # addr2line and perf read them as they stand. Each test and benchmark program links most of
  # the libraries, so their tables were most of build/.
  # (lld 14, Debian 12's, compresses with zlib only.) The answer is kept per linker: a build
  # folder first configured with GNU ld (before lld was installed) would otherwise keep GNU ld's
  # yes once it links with lld, and every program's link would fail.
  set(_zstd_check ${_link_with} -Wl,--compress-debug-sections=zstd)
  if(_link_with)
    set(_zstd_answer TESSAR_LLD_ZSTD)
  else()
    set(_zstd_answer TESSAR_LD_ZSTD)
  endif()
  check_linker_flag(CXX "${_zstd_check}" ${_zstd_answer})
  if(${_zstd_answer})
    add_link_options($<$<CONFIG:RelWithDebInfo>:-Wl,--compress-debug-sections=zstd>)
  else()
    add_link_options($<$<CONFIG:RelWithDebInfo>:-Wl,--compress-debug-sections=zlib>)
  endif()
endif()
