// The target that compiles the tests' shared precompiled header (cmake/test_pch.hpp).
