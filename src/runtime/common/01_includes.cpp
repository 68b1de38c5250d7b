// Runtime prelude of every generated program: standard headers, and for the
// web the platform's own (Emscripten, GL, GLFW). The tool folder holds this
// section precompiled for each compiler: GL's headers alone are a quarter of
// em++'s compile of a small page.
#include <iostream>
#include <string>
#include <iomanip>
#include <cmath>
#include <thread>
#include <chrono>
#include <ctime>
#include <any>
#include <vector>
#include <map>
#include <set>
#include <memory>
#include <functional>
#include <algorithm>
#include <sstream>
#include <fstream>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cerrno>
#include <climits>
#include <deque>
#include <exception>
#include <random>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/stack.h>
#include <emscripten/val.h>
#include <emscripten/bind.h>
#include <GL/glew.h>  // before any other GL header
#include <GLFW/glfw3.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif
