// Keeps the library non-empty until the framework sources arrive.
