// Keeps the data library non-empty until its first sources arrive.
