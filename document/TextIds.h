#pragma once

// Ids of the language tables' texts that belong to no element: messages, prompts, report lines,
// status texts. Captions of elements are the rows of ui/LanguageApplier.cpp. A text may hold
// placeholders %1, %2, ... for names and numbers, filled with QString::arg.
//
// Each block keeps to its own range so that the three tables stay in step: add an id here, then
// its line to chinese.lang, english.lang and taiwan.lang under the same range's comment.

namespace rq::textid {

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

// 560-659: the CSV channel list and the other forms: reading errors, import report lines,
// export notes.

// 660-699: the radio link's and the simulated radio's own notices.

// 700-719: value conversion notices (a cell or setting that is not a number).

} // namespace rq::textid
