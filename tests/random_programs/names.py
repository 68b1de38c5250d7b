"""Name pools of the random program generator.

Every word here has been run through the tool as a variable, a function, a
parameter and a struct name: the front end takes each as an ordinary name.
C++ keywords and names of the runtime prelude are here on purpose; the
translation must keep a user's name apart from its own.
"""

TAMIL = [
    "மரம்", "பூ", "கடல்", "மலை", "நதி", "வானம்", "சூரியன்", "மழை", "காற்று",
    "தீ", "மண்", "கல்", "வீடு", "ஊர்", "நாடு", "பாட்டு", "கதை", "புத்தகம்", "பேனா",
    "கண்", "கை", "தலை", "மனம்", "அன்பு", "அறிவு", "பணம்", "எடை", "தொகை",
    "கணக்கு", "வரி", "சொல்", "பொருள்", "இலை", "கிளை", "வேர்", "பழம்", "காய்", "விதை",
    "நெல்", "அரிசி", "பால்", "தேன்", "உப்பு", "குதிரை", "யானை", "புலி", "மான்", "மயில்",
    "குயில்", "கிளி", "காகம்", "மீன்", "ஆமை", "முயல்", "பூனை", "எலி", "பாம்பு", "தவளை",
    "அம்மா", "அப்பா", "தம்பி", "அக்கா", "நண்பன்", "மாணவன்", "பள்ளி", "தெரு", "சாலை", "கோயில்",
    "சந்தை", "கடை", "வண்டி", "படகு", "கப்பல்", "தொடக்கம்", "முடிவு", "இடம்", "காலை", "மாலை",
    "இரவு", "பகல்", "அ", "ஆ", "இ", "ஈ", "உ", "ஊ", "எ", "ஏ", "ஐ", "ஒ", "க", "ச", "ட", "த", "ப",
    "மொத்தம்", "எண்ணிக்கை", "தற்காலிகம்", "முதல்", "இரண்டாம்", "கடைசி", "புதிது", "பழையது",
]

ASCII = [
    "x", "y", "z", "n", "i", "j", "k", "a", "b", "foo", "bar", "baz", "count", "total", "value",
    "node", "item", "data", "result", "temp", "acc", "idx", "size", "name", "key", "val", "left",
    "right", "head", "tail", "first", "last", "Alpha", "Beta", "X1", "y_2", "_x", "__y",
]

# C++ words and common library or macro names that a user may pick.
CPP = [
    "int", "class", "new", "delete", "main", "std", "printf", "auto", "bool", "char", "const",
    "double", "float", "long", "short", "signed", "unsigned", "void", "struct", "union", "enum",
    "switch", "case", "default", "for", "while", "do", "if", "else", "break", "continue",
    "return", "goto", "try", "catch", "throw", "this", "operator", "template", "typename",
    "namespace", "using", "virtual", "public", "private", "protected", "friend", "static",
    "extern", "register", "volatile", "mutable", "inline", "explicit", "sizeof", "typedef",
    "nullptr", "true", "false", "and", "or", "not", "xor", "bitand", "bitor", "compl", "and_eq",
    "or_eq", "xor_eq", "not_eq", "alignas", "alignof", "asm", "constexpr", "decltype",
    "noexcept", "static_assert", "thread_local", "static_cast", "dynamic_cast", "const_cast",
    "reinterpret_cast", "export", "concept", "requires", "co_await", "co_return", "NULL",
    "EOF", "stdout", "stderr", "errno", "assert", "abs", "exit", "malloc", "free", "size_t",
    "string", "vector", "map", "any", "cout", "endl", "function", "pair", "INT_MAX", "M_PI",
    "final", "override", "wchar_t", "char8_t",
]

# Names of the runtime prelude and of what the translation emits.
PRELUDE = [
    "global_vars", "fn_any_to_string", "_StructBase", "_UlvexChar", "ulvex_runtime_error",
    "CallTracker", "_tracker", "g_currentPage", "fn_get_integer", "fn_compare_values",
    "g_call_depth", "init_globals", "render_frame", "fn_get_number", "_UlvexCompare",
    "fn_throw_overflow", "fn_number_argument", "fn_integer_operand", "fn_real_operand",
    "_StmtLineKeeper", "_UlvexError", "fn_index", "g_time_values", "g_current_stmt_line",
    "fn_list_append", "fn_print_piece", "g_random_engine", "fn_whole_of", "fn_compare_any",
    "lst_any", "fn_is_zero_divisor", "fn_throw_division_by_zero", "fn_shift_int",
    "_iterable", "_set_index_internal", "any_cast", "fn_cast_to_number", "fn_நீளம்",
    "fn_அடுக்கு", "g_error_box_reserve", "line_num", "fn_scalar_to_string", "fn_render_nested",
]

ALL = TAMIL + ASCII + CPP + PRELUDE
