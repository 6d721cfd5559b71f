#pragma once
// The main window's texts, compiled in as GBK (code page 936) like every
// text of the program: the notice of its text box, the tool description
// shown on start, the operating instructions behind its button, the closing
// question, and the web addresses they name. Portable.
#include <string>

// The forum named in the texts and titles, and the page the closing
// question's Yes opens: placeholder addresses on a reserved example domain.
inline constexpr char kForumAddress[] = "https://forum.example.org/";
inline constexpr char kFeedbackPage[] = "https://forum.example.org/feedback";

// Three lines: the first two ended by CR LF, the third by a lone LF.
std::string NoticeText();

// Lines joined by CR LF, no line end after the last.
std::string ToolDescription();
std::string ToolDescriptionTitle();
std::string OperatingInstructions();
std::string OperatingInstructionsTitle();

inline constexpr char kClosingQuestion[] = "如果有什么疑问或者BUG是否向作者反馈？";
inline constexpr char kClosingCaption[] = "Sendragzs [kvp7731] 友情提示";
