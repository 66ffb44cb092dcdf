// Keeps the library non-empty until the command sources arrive.
