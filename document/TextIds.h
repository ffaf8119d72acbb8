#pragma once

// Ids of the language tables' texts that belong to no element: messages, prompts, report lines,
// status texts. Captions of elements are the rows of ui/LanguageApplier.cpp. A text may hold
// placeholders %1, %2, ... for names and numbers, filled with QString::arg.
//
// Each block keeps to its own range so that the three tables stay in step: add an id here, then
// its line to chinese.lang, english.lang and taiwan.lang under the same range's comment.

namespace rq::textid {

// Below 200: captions and the slots of TextSlots. These slots are also the library's messages.
constexpr int kPortError = 59;
constexpr int kLinkError = 60;

// 200-219: first start, installation, serial port access.
constexpr int kNoBandRange = 200;
constexpr int kSettingsSetAside = 201;
constexpr int kSettingsNotSetAside = 202;
constexpr int kFileMissing = 203;
constexpr int kNotConfigurationFile = 204;
constexpr int kPortAccessDenied = 205;

// 220-259: the radio link.
// 220-239: what a failed or cancelled transfer did; the step it stopped at; read-back checks.
constexpr int kLinkFailedAt = 220;
constexpr int kLinkPartlyWritten = 221;
constexpr int kLinkCancelled = 222;
constexpr int kStepHandshake = 223;
constexpr int kStepBandRanges = 224;
constexpr int kStepChannel = 225;
constexpr int kStepAlias = 226;
constexpr int kStepOpenMessage = 227;
constexpr int kStepSettings = 228;
constexpr int kStepCallList = 229;
constexpr int kStepMemoryClear = 230;
constexpr int kStepPassword = 231;
constexpr int kStepIdentityCodes = 232;
constexpr int kStepPttIdCodes = 233;
constexpr int kFaultNoReply = 234;
constexpr int kFaultWrongReply = 235;
constexpr int kFaultEchoMismatch = 236;
constexpr int kFaultBadRecord = 237;
constexpr int kFaultNoBandRanges = 238;
constexpr int kVerifyDifferences = 239;

// 240-259: the link window.
constexpr int kLinkInstruction = 240;
constexpr int kLinkConnecting = 241;
constexpr int kLinkReadingChannel = 242;
constexpr int kLinkWritingChannel = 243;
constexpr int kLinkReadingSettings = 244;
constexpr int kLinkWritingSettings = 245;
constexpr int kLinkVerifyingChannel = 246;
constexpr int kLinkVerifyingSettings = 247;
constexpr int kLinkReadComplete = 248;
constexpr int kLinkWriteComplete = 249;
constexpr int kLinkWriteVerified = 250;
constexpr int kLinkCancel = 251;
constexpr int kLinkStopping = 252;
constexpr int kLinkReadCancelled = 253;
constexpr int kLinkWriteCancelled = 254;
constexpr int kLinkReadFailed = 255;
constexpr int kLinkWriteFailed = 256;
constexpr int kLinkVerifyOption = 257;
constexpr int kLinkVerifyDifferences = 258;
constexpr int kLinkVerifyFailed = 259;

// 260-279: channel editing.
constexpr int kOutsideBandHint = 260;      // %1 band range such as 136-174
constexpr int kOutsideBandCorrected = 261; // %1 typed, %2 band range, %3 stored
constexpr int kOffRasterCorrected = 262;   // %1 typed, %2 stored
constexpr int kPasteRefused = 263;         // %1 count, %2 the cells

// 280-319: files, import and export.
// The import report's first line when some channels were refused: %1 imported, %2 refused.
constexpr int kImportRefusedSummary = 280;

// 320-349: unsaved changes, undo and redo.
constexpr int kUntitled = 320;
constexpr int kUnsavedTitle = 321;
constexpr int kUnsavedPrompt = 322;
constexpr int kSaveChanges = 323;
constexpr int kDiscardChanges = 324;
constexpr int kCancelAction = 325;
constexpr int kSaveAs = 326;
constexpr int kRecentFiles = 327;
constexpr int kEditMenu = 328;
constexpr int kUndo = 329;
constexpr int kRedo = 330;

// 350-449: dialogs, help, about, ports.
constexpr int kOpenTitle = 350;
constexpr int kSaveTitle = 351;
constexpr int kConfigurationFilter = 352;
constexpr int kChannelListFilter = 353;
constexpr int kClearAllPrompt = 354;
constexpr int kAboutVersion = 355;
constexpr int kAboutBuild = 356;
constexpr int kPortListItem = 357;
constexpr int kPortListTitle = 358;
constexpr int kPortListPrompt = 359;
constexpr int kPortListDevice = 360;
constexpr int kPortListDescription = 361;
constexpr int kPortListUsbId = 362;
constexpr int kPortListEmpty = 363;
constexpr int kPortMissing = 364;
constexpr int kPortPresent = 365;
constexpr int kHelpTitle = 366;
constexpr int kHelpContents = 367;
constexpr int kHelpBack = 368;
constexpr int kHelpForward = 369;
constexpr int kHelpFind = 370;
constexpr int kHelpFindNext = 371;
constexpr int kHelpMissing = 372;
constexpr int kHelpNotFound = 373;

// 500-559: reading and writing files: .q42 load and save errors, whole-file reads and writes,
// the settings file.
constexpr int kCannotOpenFile = 500;  // %1 file, %2 the system's reason
constexpr int kCannotReadFile = 501;  // %1 file, %2 the system's reason
constexpr int kCannotWriteFile = 502; // %1 file, %2 the system's reason
// 540-559: the settings file (myini.ini).
constexpr int kSettingsNoWorkingCopy = 540; // %1 file, %2 the system's reason
constexpr int kSettingsNotWritten = 541;    // %1 file

// .q42 saves and loads, the texts a file cannot store, the command-line tool's files.
constexpr int kSettingNotGbk = 503;         // %1 setting key
constexpr int kSettingLineBreak = 504;      // %1 setting key
constexpr int kChannelNotGbk = 505;         // %1 channel
constexpr int kChannelCellUnstorable = 506; // %1 channel, %2 cell name, %3 cell text
constexpr int kFileNotGbk = 507;
constexpr int kChannelLineStart = 508;   // %1 line, %2 expected start, %3 found start
constexpr int kChannelCellProblem = 509; // %1 line, %2 column, %3 cell name, %4 cell text, %5 why
constexpr int kNotFrequencyMhz = 510;
constexpr int kTooManyCells = 511;       // %1 line, %2 column
constexpr int kSettingLineProblem = 512; // %1 line, %2 setting key, %3 why
constexpr int kOutsideRange = 513;       // %1 value, %2 lowest, %3 highest
constexpr int kLineBreakNotStored = 514;
constexpr int kControlCharacterNotStored = 515;
constexpr int kBarNotStored = 516;
constexpr int kTextNotGbk = 517;
constexpr int kTextTooLong = 518; // %1 bytes
constexpr int kNotRqConfiguration = 519;
constexpr int kFileProblem = 520;          // %1 file or stream, %2 what went wrong
constexpr int kLanguageTableMissing = 521; // %1 language, %2 folder
constexpr int kNotMemoryImage = 522;       // %1 bytes

// 560-659: the CSV channel list and the other forms: reading errors, import report lines,
// export notes.
constexpr int kCsvAtLine = 560; // %1 line, %2 what is wrong
constexpr int kCsvNotUtf8 = 561;
constexpr int kCsvQuoteInField = 562;
constexpr int kCsvTextAfterQuote = 563;
constexpr int kCsvQuoteNotClosed = 564;
constexpr int kCsvNoHeader = 565;
constexpr int kCsvNoColumn = 566;         // %1 column name
constexpr int kCsvNotANumber = 567;       // %1 column name, %2 its text
constexpr int kCsvLocationNotWhole = 568; // %1 the text
constexpr int kCsvNoSuchChannel = 569;    // %1 location, %2 last channel
constexpr int kCsvChannelLeft = 570;      // %1 why
constexpr int kCsvNameStored = 571;       // %1 name, %2 alias, %3 why
constexpr int kCsvAliasDropped = 572;     // %1 the characters dropped
constexpr int kCsvAliasUpper = 573;
constexpr int kCsvAliasCut = 574;      // %1 bytes
constexpr int kListOfTwo = 575;        // %1 and %2 in a list
constexpr int kCsvNotKept = 576;       // %1 column, %2 its text
constexpr int kCsvNotKeptLines = 577;  // %1 lines, %2 column
constexpr int kCsvReplacesLine = 578;  // %1 earlier line
constexpr int kCsvNoBandToCheck = 579; // %1 MHz, %2 side
constexpr int kSideReceive = 580;
constexpr int kSideTransmit = 581;
constexpr int kCsvTransmitOff = 582;
constexpr int kCsvTransmitOffLines = 583; // %1 lines
constexpr int kCsvDuplexUnknown = 584;    // %1 the text
constexpr int kCsvPowerTaken = 585;       // %1 the text, %2 power word, %3 watts
constexpr int kCsvPowerLines = 586;       // %1 lines, %2 watts, %3 high word, %4 low word
constexpr int kCsvStepNotTaken = 587;     // %1 kHz given, %2 kHz set
constexpr int kCsvStepLines = 588;        // %1 lines, %2 kHz set
constexpr int kCsvModeUnknown = 589;      // %1 the text, %2 bandwidth word
constexpr int kCsvModeLines = 590;        // %1 lines, %2 bandwidth word
constexpr int kCsvPriorityScan = 591;
constexpr int kCsvPriorityScanLines = 592;   // %1 lines
constexpr int kCsvSkipUnknown = 593;         // %1 the text
constexpr int kCsvDefaultBandSet = 594;      // %1 band number, %2 range
constexpr int kFrequencyOutsideRanges = 595; // %1 MHz, %2 band 1 range, %3 band 2 range, %4 side
constexpr int kFrequencyOffRaster = 596;     // %1 MHz given, %2 MHz stored, %3 side
constexpr int kNoneSelected = 597;
constexpr int kVerbatim = 598;          // %1 a text that is not worded
constexpr int kReportRefused = 599;     // %1 the place and why
constexpr int kReportLineChannel = 600; // %1 line, %2 channel, %3 note
constexpr int kReportChannel = 601;     // %1 channel, %2 note
constexpr int kToneNotInList = 602;     // %1 tone, %2 side
constexpr int kSideBoth = 603;
constexpr int kCtcssNotInList = 604;    // %1 Hz, %2 side
constexpr int kDcsNotInList = 605;      // %1 code, %2 side
constexpr int kPolarityUnknown = 606;   // %1 the text, %2 side
constexpr int kCrossModeUnknown = 607;  // %1 the text
constexpr int kToneModeUnknown = 608;   // %1 the text
constexpr int kExportRxNotNumber = 609; // %1 the cell
constexpr int kExportNoTransmit = 610;
constexpr int kExportTxNotNumber = 611; // %1 the cell
constexpr int kExportNoColumn = 612;    // %1 the value, %2 what it is
constexpr int kAttributeDtmf = 613;
constexpr int kAttributePttId = 614;
constexpr int kAttributeTailElimination = 615;
constexpr int kAttributeVox = 616;
constexpr int kAttributeBusyLockout = 617;
constexpr int kAttributeVoiceMode = 618;
constexpr int kAttributeShowAlias = 619;
constexpr int kChannelsImported = 620; // %1 channels
constexpr int kChannelsWritten = 621;  // %1 channels
constexpr int kJsonInvalid = 622;      // %1 offset, %2 the parser's reason
constexpr int kJsonNotObject = 623;
constexpr int kJsonUnknownKey = 624; // %1 key
constexpr int kJsonFormat = 625;     // %1 format name
constexpr int kJsonVersion = 626;    // %1 version
constexpr int kJsonSettingsNotObject = 627;
constexpr int kJsonUnknownSetting = 628; // %1 key
constexpr int kJsonSettingProblem = 629; // %1 key, %2 what is wrong
constexpr int kJsonChannelsNotArray = 630;
constexpr int kJsonEntryNotObject = 631;   // %1 index
constexpr int kJsonChannelNumber = 632;    // %1 index, %2 last channel
constexpr int kJsonChannelNumberNot = 633; // %1 index, %2 last channel, %3 the number given
constexpr int kJsonChannelTwice = 634;     // %1 channel
constexpr int kJsonUnknownCell = 635;      // %1 channel, %2 key
constexpr int kJsonCellProblem = 636;      // %1 channel, %2 key, %3 what is wrong
constexpr int kJsonExpectedString = 637;
constexpr int kJsonExpectedIndex = 638; // %1 last index
constexpr int kJsonExpectedSwitch = 639;
constexpr int kJsonExpectedNumber = 640;   // %1 lowest, %2 highest
constexpr int kJsonFrequencyRefused = 641; // %1 key, %2 why
constexpr int kFrequencyNotMHz = 642;      // %1 the text, %2 side
constexpr int kJsonFrequencyKept = 643;    // %1 key, %2 why
constexpr int kJsonOutsideLines = 644;     // %1 channels, %2 band 1 range, %3 band 2 range, %4 side
constexpr int kJsonOffRaster = 645;        // %1 key, %2 MHz, %3 side
constexpr int kListingSettings = 646;
constexpr int kListingChannels = 647; // %1 channels
constexpr int kListingNone = 648;     // a list with nothing selected

// 660-699: the radio link's and the simulated radio's own notices.
constexpr int kPortErrorOn = 660; // %1 device, %2 the system's reason, %3 the port error
constexpr int kLinkAlreadyRunning = 661;
constexpr int kPtyCannotStart = 662; // %1 the call that failed, %2 the system's reason
constexpr int kPtyUnavailable = 663;

// 700-719: value conversion notices (a cell or setting that is not a number).
constexpr int kNotValidFloat = 700;   // %1 the text
constexpr int kNotValidInteger = 701; // %1 the text

} // namespace rq::textid
