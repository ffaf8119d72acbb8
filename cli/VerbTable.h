// The verbs of rq7200s-cli, one line each: RQ_VERB(name, one-line help, function). The function
// lives in its own file (cli/Verb<Name>.cpp) as `int function(const rq::cli::VerbCall&)` in
// namespace rq::cli; main.cpp includes this list to declare and to dispatch.
// clang-format off
RQ_VERB("show", "Shows the settings and the channels of a .q42 file as text", runShow)
RQ_VERB("export", "Writes a .q42 file as JSON or CSV", runExport)
RQ_VERB("import", "Makes a .q42 file from JSON or CSV", runImport)
RQ_VERB("simulate", "Serves a simulated radio on a pseudo-terminal", runSimulate)
RQ_VERB("read", "Reads the radio into a .q42 file", runRead)
RQ_VERB("write", "Writes a .q42 file into the radio", runWrite)
RQ_VERB("diff", "Lists the differences between two .q42 files", runDiff)
// clang-format on
