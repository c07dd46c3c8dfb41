<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AnnotationList</name>
    <message>
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>AppAppearance</name>
    <message>
        <source>Match System</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
</context>
<context>
    <name>BesidePages</name>
    <message>
        <source>Removed from a bookmark</source>
        <translation>已从书签中移除</translation>
    </message>
    <message>
        <source>Removed from the bookmark “%1”</source>
        <translation>已从书签“%1”中移除</translation>
    </message>
    <message>
        <source>Removed an annotation</source>
        <translation>已移除一个注释</translation>
    </message>
    <message>
        <source>Removed from an annotation</source>
        <translation>已从注释中移除</translation>
    </message>
    <message>
        <source>Removed from a form field</source>
        <translation>已从表单域中移除</translation>
    </message>
    <message>
        <source>Removed from the document details</source>
        <translation>已从文档信息中移除</translation>
    </message>
    <message>
        <source>Removed from the XMP metadata</source>
        <translation>已从 XMP 元数据中移除</translation>
    </message>
    <message>
        <source>Removed from the alternate text of the structure tree</source>
        <translation>已从结构树的替代文本中移除</translation>
    </message>
    <message>
        <source>Removed from the name of a destination, now “%1”</source>
        <translation>已从目标名称中移除，现为“%1”</translation>
    </message>
    <message>
        <source>Removed an attached file</source>
        <translation>已移除一个附件</translation>
    </message>
    <message>
        <source>Removed the attached file “%1”</source>
        <translation>已移除附件“%1”</translation>
    </message>
    <message>
        <source>Removed from the target of a link or action</source>
        <translation>已从链接或动作的目标中移除</translation>
    </message>
    <message>
        <source>Removed the XFA version of the form (its fields stay)</source>
        <translation>已移除表单的 XFA 版本（其表单域保留）</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>1 byte</source>
        <translation>1 字节</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>打开…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>另存为…</translation>
    </message>
    <message>
        <source>Recognize Text…</source>
        <translation>识别文本…</translation>
    </message>
    <message>
        <source>Compare With…</source>
        <translation>比较…</translation>
    </message>
    <message>
        <source>Reduce File Size…</source>
        <translation>减小文件大小…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>Show Inspector</source>
        <translation>显示检查器</translation>
    </message>
    <message>
        <source>Ask This Document</source>
        <translation>询问此文档</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>第一页</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>最后一页</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>查找上一个</translation>
    </message>
    <message>
        <source>Highlight Selection</source>
        <translation>高亮所选内容</translation>
    </message>
    <message>
        <source>Welcome to Tolva</source>
        <translation>欢迎使用 Tolva</translation>
    </message>
    <message>
        <source>Tolva Help</source>
        <translation>Tolva 帮助</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>显示边栏</translation>
    </message>
</context>
<context>
    <name>CompareJob</name>
    <message>
        <source>That file couldn’t be opened as a PDF.</source>
        <translation>无法将该文件作为 PDF 打开。</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>These documents differ too much to compare word by word.</source>
        <translation>这两个文档差别太大，无法逐词比较。</translation>
    </message>
</context>
<context>
    <name>CompareView</name>
    <message>
        <source>Changed</source>
        <translation>已更改</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>已删除</translation>
    </message>
    <message>
        <source>Identical Text</source>
        <translation>文本相同</translation>
    </message>
    <message>
        <source>The words match. Layout or images may still differ.</source>
        <translation>文字一致。版面或图像仍可能不同。</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
    <message>
        <source>Page %1 → %2</source>
        <translation>第 %1 → %2 页</translation>
    </message>
    <message>
        <source>No differences in the text</source>
        <translation>文本没有差异</translation>
    </message>
    <message numerus="yes">
        <source>%n changes</source>
        <translation>
            <numerusform>%n 处更改</numerusform>
        </translation>
    </message>
    <message>
        <source>This document</source>
        <translation>此文档</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Comparing with “%1”…</source>
        <translation>正在与“%1”比较…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Choose the PDF to compare with this one.</source>
        <translation>选择要与此文档比较的 PDF。</translation>
    </message>
</context>
<context>
    <name>CompressPDFIntent</name>
    <message>
        <source>Reduce PDF File Size</source>
        <translation>减小 PDF 文件大小</translation>
    </message>
</context>
<context>
    <name>CompressionLevel</name>
    <message>
        <source>High Quality</source>
        <translation>高质量</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>Smallest</source>
        <translation>最小</translation>
    </message>
</context>
<context>
    <name>DefaultZoom</name>
    <message>
        <source>Fit width, up to 125%</source>
        <translation>适合宽度，最大 125%</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>适合宽度</translation>
    </message>
    <message>
        <source>Whole page</source>
        <translation>整页</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>实际大小</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>Save Changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>Do you want to save the changes you made to “%1”?</source>
        <translation>要保存对“%1”所做的更改吗？</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>如果不保存，你的更改将会丢失。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Don’t Save</source>
        <translation>不保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply Redactions</source>
        <translation>应用涂黑</translation>
    </message>
    <message numerus="yes">
        <source>%n marks aren’t applied yet.</source>
        <translation>
            <numerusform>%n 个标记尚未应用。</numerusform>
        </translation>
    </message>
    <message>
        <source>Marks only cover what’s under them on the screen. Closing drops them, and the file keeps everything under them.</source>
        <translation>标记只是在屏幕上遮住其下方的内容。关闭后标记会被丢弃，而文件仍保留其下方的全部内容。</translation>
    </message>
    <message>
        <source>Marks only cover what’s under them on the screen. A file saved without applying them still holds everything under them.</source>
        <translation>标记只是在屏幕上遮住其下方的内容。不应用标记就保存的文件仍包含其下方的全部内容。</translation>
    </message>
    <message>
        <source>Save Without Applying</source>
        <translation>保存但不应用</translation>
    </message>
    <message>
        <source>Close Without Applying</source>
        <translation>关闭但不应用</translation>
    </message>
    <message>
        <source>The file “%1” has been changed by another application.</source>
        <translation>文件“%1”已被其他应用程序更改。</translation>
    </message>
    <message>
        <source>Saving replaces the other application’s version with yours. Save anyway?</source>
        <translation>保存会用你的版本替换其他应用程序的版本。仍要保存吗？</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>仍然保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>DocumentFileError</name>
    <message>
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>无法打开文件“%1”，因为该文件不存在。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because you don’t have permission to view it.</source>
        <translation>无法打开文件“%1”，因为你没有查看它的权限。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because it isn’t in the correct format.</source>
        <translation>无法打开文件“%1”，因为它的格式不正确。</translation>
    </message>
    <message>
        <source>The document couldn’t be saved because it couldn’t be written as a PDF.</source>
        <translation>无法保存文档，因为它无法写成 PDF。</translation>
    </message>
    <message>
        <source>The document “%1” couldn’t be saved because it couldn’t be written as a PDF.</source>
        <translation>无法保存文档“%1”，因为它无法写成 PDF。</translation>
    </message>
    <message>
        <source>You don’t have permission to save the file “%1” in the folder “%2”.</source>
        <translation>你没有权限将文件“%1”保存到文件夹“%2”中。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved because the volume is read only.</source>
        <translation>无法保存文件“%1”，因为该卷是只读的。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved because there isn’t enough space.</source>
        <translation>无法保存文件“%1”，因为空间不足。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved because the folder “%2” doesn’t exist.</source>
        <translation>无法保存文件“%1”，因为文件夹“%2”不存在。</translation>
    </message>
    <message>
        <source>The document “%1” wasn’t saved: it couldn’t be written without earlier versions of what was redacted.</source>
        <translation>文档“%1”未保存：无法在不包含已涂黑内容早期版本的情况下写出它。</translation>
    </message>
    <message>
        <source>The document “%1” wasn’t saved because Tolva still found %2.</source>
        <translation>文档“%1”未保存，因为 Tolva 仍找到了%2。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved.</source>
        <translation>无法保存文件“%1”。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved (%2).</source>
        <translation>无法保存文件“%1”（%2）。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because it is damaged.</source>
        <translation>无法打开文件“%1”，因为它已损坏。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because it is locked with a password.</source>
        <translation>无法打开文件“%1”，因为它受密码保护。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because reading it takes too long.</source>
        <translation>无法打开文件“%1”，因为读取它耗时过长。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because Tolva couldn’t check it safely.</source>
        <translation>无法打开文件“%1”，因为 Tolva 无法安全地检查它。</translation>
    </message>
</context>
<context>
    <name>ExtractPagesIntent</name>
    <message>
        <source>Extract PDF Pages</source>
        <translation>提取 PDF 页面</translation>
    </message>
</context>
<context>
    <name>InkColor</name>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
</context>
<context>
    <name>InspectorTab</name>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>提问</translation>
    </message>
</context>
<context>
    <name>MarkupTool</name>
    <message>
        <source>Highlight</source>
        <translation>高亮</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>删除线</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>绘制</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>批注</translation>
    </message>
    <message>
        <source>Text Box</source>
        <translation>文本框</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
</context>
<context>
    <name>MergePDFsIntent</name>
    <message>
        <source>Merge PDFs</source>
        <translation>合并 PDF</translation>
    </message>
</context>
<context>
    <name>OCRJob</name>
    <message>
        <source>Text recognition failed on this page.</source>
        <translation>此页面的文本识别失败。</translation>
    </message>
</context>
<context>
    <name>PDFDocument</name>
    <message>
        <source>This PDF is locked with a password.</source>
        <translation>此 PDF 受密码保护。</translation>
    </message>
    <message>
        <source>The file isn’t a PDF Tolva can read.</source>
        <translation>该文件不是 Tolva 能读取的 PDF。</translation>
    </message>
    <message>
        <source>This PDF is damaged and can’t be opened.</source>
        <translation>此 PDF 已损坏，无法打开。</translation>
    </message>
    <message>
        <source>That password didn’t open the PDF.</source>
        <translation>该密码无法打开此 PDF。</translation>
    </message>
    <message>
        <source>This PDF takes too long to read and wasn’t opened.</source>
        <translation>读取此 PDF 耗时过长，未将其打开。</translation>
    </message>
    <message>
        <source>This PDF couldn’t be checked safely and wasn’t opened.</source>
        <translation>无法安全地检查此 PDF，未将其打开。</translation>
    </message>
</context>
<context>
    <name>PDFOperations</name>
    <message>
        <source>“%1” isn’t a PDF Tolva can read.</source>
        <translation>“%1”不是 Tolva 能读取的 PDF。</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a page range Tolva understands. Try something like 1-3, 5.</source>
        <translation>“%1”不是 Tolva 能理解的页面范围。请尝试类似 1-3, 5 的写法。</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 及其他 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Redaction couldn&apos;t be verified; text remained: %1</source>
        <translation>无法验证涂黑；仍有文本残留：%1</translation>
    </message>
    <message>
        <source>There were no pages to work with.</source>
        <translation>没有可处理的页面。</translation>
    </message>
    <message>
        <source>“%1” is locked with a password.</source>
        <translation>“%1”受密码保护。</translation>
    </message>
    <message>
        <source>a file that couldn&apos;t be written without earlier versions of what was removed</source>
        <translation>一个无法在不包含已移除内容早期版本的情况下写出的文件</translation>
    </message>
    <message numerus="yes">
        <source>“%1” goes past the last page: the document has %n pages.</source>
        <translation>
            <numerusform>“%1”超出了最后一页：该文档共有 %n 页。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageCommands</name>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Extract Pages</source>
        <translation>提取页面</translation>
    </message>
    <message>
        <source>Extract Page…</source>
        <translation>提取页面…</translation>
    </message>
    <message numerus="yes">
        <source>Extract %n Pages…</source>
        <translation>
            <numerusform>提取 %n 个页面…</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>删除页面</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Pages</source>
        <translation>
            <numerusform>删除 %n 个页面</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracted Pages.pdf</source>
        <translation>提取的页面.pdf</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>插入空白页</translation>
    </message>
    <message>
        <source>Insert from File…</source>
        <translation>从文件插入…</translation>
    </message>
    <message>
        <source>Choose PDFs to insert after page %1.</source>
        <translation>选择要插入到第 %1 页之后的 PDF。</translation>
    </message>
    <message>
        <source>The file couldn’t be saved.</source>
        <translation>无法保存文件。</translation>
    </message>
</context>
<context>
    <name>PageEdits</name>
    <message>
        <source>locked with a password</source>
        <translation>受密码保护</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>已损坏</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>not a PDF</source>
        <translation>不是 PDF</translation>
    </message>
    <message>
        <source>“%1” (%2)</source>
        <translation>“%1”（%2）</translation>
    </message>
    <message>
        <source>Not inserted: %1.</source>
        <translation>未插入：%1。</translation>
    </message>
    <message>
        <source>Compressed: %1 → %2</source>
        <translation>已压缩：%1 → %2</translation>
    </message>
    <message>
        <source>too slow to read</source>
        <translation>读取太慢</translation>
    </message>
    <message>
        <source>couldn’t be checked</source>
        <translation>无法检查</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Continuous scroll</source>
        <translation>连续滚动</translation>
    </message>
    <message>
        <source>Two pages side by side</source>
        <translation>双页并排</translation>
    </message>
    <message>
        <source>One page at a time</source>
        <translation>一次一页</translation>
    </message>
</context>
<context>
    <name>PageThumbnail</name>
    <message>
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
</context>
<context>
    <name>PersonalDataKind</name>
    <message>
        <source>Email Addresses</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>Phone Numbers</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Card Numbers</source>
        <translation>卡号</translation>
    </message>
    <message>
        <source>Social Security Numbers</source>
        <translation>社会安全号码</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>RecognizeTextIntent</name>
    <message>
        <source>Make PDF Searchable</source>
        <translation>使 PDF 可搜索</translation>
    </message>
</context>
<context>
    <name>RedactPDFIntent</name>
    <message>
        <source>Redact PDF</source>
        <translation>涂黑 PDF</translation>
    </message>
</context>
<context>
    <name>RedactedCopy</name>
    <message>
        <source>a copy that couldn’t be read again</source>
        <translation>一份无法重新读取的副本</translation>
    </message>
    <message>
        <source>page %1, which couldn’t be read</source>
        <translation>无法读取的第 %1 页</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 及其他 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>The redacted copy wasn’t saved: the document couldn’t be written without earlier versions of its content.</source>
        <translation>未保存涂黑后的副本：无法在不包含其内容早期版本的情况下写出文档。</translation>
    </message>
    <message>
        <source>The redacted copy wasn’t saved because Tolva still found %1.</source>
        <translation>未保存涂黑后的副本，因为 Tolva 仍找到了%1。</translation>
    </message>
</context>
<context>
    <name>RedactionModel</name>
    <message>
        <source>Mark Area</source>
        <translation>标记区域</translation>
    </message>
    <message>
        <source>Mark Text</source>
        <translation>标记文本</translation>
    </message>
    <message>
        <source>A marked page is no longer in the document.</source>
        <translation>一个已标记的页面已不在文档中。</translation>
    </message>
    <message>
        <source>A redacted page couldn&apos;t be read back.</source>
        <translation>无法重新读取一个已涂黑的页面。</translation>
    </message>
    <message>
        <source>The document couldn&apos;t be re-read for verification.</source>
        <translation>无法重新读取文档以进行验证。</translation>
    </message>
</context>
<context>
    <name>RedactionPattern</name>
    <message>
        <source>Email addresses</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Card numbers</source>
        <translation>卡号</translation>
    </message>
    <message>
        <source>US Social Security numbers</source>
        <translation>美国社会安全号码</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>RedactionTraces</name>
    <message>
        <source>the bookmark “%1”</source>
        <translation>书签“%1”</translation>
    </message>
    <message>
        <source>an annotation</source>
        <translation>一个注释</translation>
    </message>
    <message>
        <source>a form field</source>
        <translation>一个表单域</translation>
    </message>
    <message>
        <source>the document details</source>
        <translation>文档信息</translation>
    </message>
    <message>
        <source>the XMP metadata</source>
        <translation>XMP 元数据</translation>
    </message>
    <message>
        <source>an attached file</source>
        <translation>一个附件</translation>
    </message>
    <message>
        <source>the attached file “%1”</source>
        <translation>附件“%1”</translation>
    </message>
    <message>
        <source>the alternate text of the structure tree</source>
        <translation>结构树的替代文本</translation>
    </message>
    <message>
        <source>the name of a destination</source>
        <translation>目标的名称</translation>
    </message>
    <message>
        <source>the target of a link or action</source>
        <translation>链接或动作的目标</translation>
    </message>
    <message>
        <source>“%1” in %2</source>
        <translation>%2中的“%1”</translation>
    </message>
    <message>
        <source>“%1” on page %2</source>
        <translation>第 %2 页上的“%1”</translation>
    </message>
    <message>
        <source>the name of a form field</source>
        <translation>表单字段的名称</translation>
    </message>
    <message>
        <source>the XFA form</source>
        <translation>XFA 表单</translation>
    </message>
    <message>
        <source>A group of objects on page %1 draws itself and couldn&apos;t be redacted.</source>
        <translation>第 %1 页上的一组对象绘制其自身，无法涂黑。</translation>
    </message>
    <message>
        <source>A group of objects on page %1 is nested more than 32 deep and couldn&apos;t be redacted.</source>
        <translation>第 %1 页上的一组对象嵌套超过 32 层，无法涂黑。</translation>
    </message>
    <message>
        <source>An image under a mark on page %1 couldn&apos;t be cleared.</source>
        <translation>无法清除第 %1 页上标记下的图像。</translation>
    </message>
</context>
<context>
    <name>SearchResultsList</name>
    <message>
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Sidebar</source>
        <translation>边栏</translation>
    </message>
</context>
<context>
    <name>SidebarPane</name>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>注释</translation>
    </message>
</context>
<context>
    <name>SignatureAnnotation</name>
    <message>
        <source>Signature</source>
        <translation>签名</translation>
    </message>
</context>
<context>
    <name>SignatureStore</name>
    <message>
        <source>The signature folder could not be created: %1</source>
        <translation>无法创建签名文件夹：%1</translation>
    </message>
    <message>
        <source>The signature could not be saved: %1</source>
        <translation>无法保存签名：%1</translation>
    </message>
    <message>
        <source>The signature could not be saved.</source>
        <translation>无法保存签名。</translation>
    </message>
</context>
<context>
    <name>UndoAction</name>
    <message>
        <source>Edit Text</source>
        <translation>编辑文本</translation>
    </message>
    <message>
        <source>Delete Paragraph</source>
        <translation>删除段落</translation>
    </message>
    <message>
        <source>Move Paragraph</source>
        <translation>移动段落</translation>
    </message>
    <message>
        <source>Add Text</source>
        <translation>添加文本</translation>
    </message>
    <message>
        <source>Mark for Redaction</source>
        <translation>标记以涂黑</translation>
    </message>
    <message>
        <source>Unmark</source>
        <translation>取消标记</translation>
    </message>
    <message>
        <source>Apply Redactions</source>
        <translation>应用涂黑</translation>
    </message>
    <message>
        <source>Remove Metadata</source>
        <translation>移除元数据</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>删除线</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>高亮</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>更改颜色</translation>
    </message>
    <message>
        <source>Add Annotation</source>
        <translation>添加注释</translation>
    </message>
    <message>
        <source>Delete Annotation</source>
        <translation>删除注释</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>删除页面</translation>
    </message>
    <message>
        <source>Delete Pages</source>
        <translation>删除页面</translation>
    </message>
    <message>
        <source>Insert Pages</source>
        <translation>插入页面</translation>
    </message>
    <message>
        <source>Move Pages</source>
        <translation>移动页面</translation>
    </message>
    <message>
        <source>Insert Page</source>
        <translation>插入页面</translation>
    </message>
    <message>
        <source>Compress</source>
        <translation>压缩</translation>
    </message>
    <message>
        <source>Recognize Text</source>
        <translation>识别文本</translation>
    </message>
</context>
<context>
    <name>WorkMode</name>
    <message>
        <source>Read</source>
        <translation>阅读</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Fill &amp; Sign</source>
        <translation>填写与签名</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation>涂黑</translation>
    </message>
</context>
<context>
    <name>tolva-cli</name>
    <message>
        <source>“%1” couldn&apos;t be read: %2</source>
        <translation>无法读取“%1”：%2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>Try “tolva-cli %1 --help”.</source>
        <translation>请尝试“tolva-cli %1 --help”。</translation>
    </message>
    <message>
        <source>Saved as “%1”.</source>
        <translation>已另存为“%1”。</translation>
    </message>
    <message>
        <source>Name a PDF file.</source>
        <translation>请指定一个 PDF 文件。</translation>
    </message>
    <message>
        <source>Name the PDF files.</source>
        <translation>请指定 PDF 文件。</translation>
    </message>
    <message>
        <source>Name one PDF file only (given: %1).</source>
        <translation>只能指定一个 PDF 文件（已指定：%1）。</translation>
    </message>
    <message>
        <source>There wasn&apos;t enough memory for this file.</source>
        <translation>内存不足，无法处理此文件。</translation>
    </message>
    <message>
        <source>“%1” is no quality; use high, balanced or smallest.</source>
        <translation>“%1”不是有效的质量；请使用 high、balanced 或 smallest。</translation>
    </message>
    <message>
        <source>It couldn&apos;t be made smaller; the copy is the same as the file.</source>
        <translation>无法再缩小；副本与原文件相同。</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n pages</source>
        <translation>
            <numerusform>%1：第 %2 页，共 %n 页</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is no kind of personal data; use email, phone, card, ssn or date.</source>
        <translation>“%1”不是个人数据的类型；请使用 email、phone、card、ssn 或 date。</translation>
    </message>
    <message>
        <source>--keep-metadata and --metadata-only exclude each other.</source>
        <translation>--keep-metadata 和 --metadata-only 不能同时使用。</translation>
    </message>
    <message>
        <source>--metadata-only takes no phrase and no personal data.</source>
        <translation>--metadata-only 不接受短语或个人数据。</translation>
    </message>
    <message>
        <source>Name a phrase (--phrase) or personal data (--personal-data), or give --metadata-only.</source>
        <translation>请指定短语（--phrase）或个人数据（--personal-data），或者使用 --metadata-only。</translation>
    </message>
    <message>
        <source>Nothing matched; no text was removed.</source>
        <translation>没有匹配项；未移除任何文本。</translation>
    </message>
    <message>
        <source>Matches removed: %1.</source>
        <translation>已移除匹配项：%1。</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>The folder %1 doesn&apos;t exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>The folder of %1 doesn&apos;t exist.</source>
        <translation>%1 所在的文件夹不存在。</translation>
    </message>
    <message>
        <source>%1 is one of the files to read; Tolva never writes over them.</source>
        <translation>%1 是要读取的文件之一；Tolva 绝不会覆盖它们。</translation>
    </message>
    <message>
        <source>%1 exists already; add --force to replace it.</source>
        <translation>%1 已存在；添加 --force 以替换它。</translation>
    </message>
    <message>
        <source>No language data “%1” is installed (installed: %2).</source>
        <translation>未安装语言数据“%1”（已安装：%2）。</translation>
    </message>
    <message>
        <source>No page looked scanned; no text was added.</source>
        <translation>没有看起来像扫描件的页面；未添加文本。</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
</context>
<context>
    <name>tolva::AnnotationInspector</name>
    <message>
        <source>Annotation</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Delete Annotation</source>
        <translation>删除注释</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>批注</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
</context>
<context>
    <name>tolva::AnnotationList</name>
    <message>
        <source>Annotation</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>No Annotations</source>
        <translation>无注释</translation>
    </message>
    <message>
        <source>Highlights, notes and drawings you add appear here.</source>
        <translation>你添加的高亮、笔记和绘图会显示在这里。</translation>
    </message>
</context>
<context>
    <name>tolva::ApplyRedactionsSheet</name>
    <message>
        <source>Apply Redactions</source>
        <translation>应用涂黑</translation>
    </message>
    <message>
        <source>Text, image pixels and shapes under the marks are removed from the file, not just covered.</source>
        <translation>标记下方的文本、图像像素和形状会从文件中移除，而不仅仅是被遮住。</translation>
    </message>
    <message>
        <source>Also remove document details (title, author, subject, keywords)</source>
        <translation>同时移除文档信息（标题、作者、主题、关键字）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message numerus="yes">
        <source>Apply %n redactions?</source>
        <extracomment>The number of marks about to be applied.</extracomment>
        <translation>
            <numerusform>要应用 %n 处涂黑吗？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::AssistantPanel</name>
    <message>
        <source>Open Link</source>
        <translation>打开链接</translation>
    </message>
    <message>
        <source>Open this address outside Tolva?</source>
        <translation>要在 Tolva 之外打开此地址吗？</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Summarize</source>
        <translation>总结</translation>
    </message>
    <message>
        <source>Key dates, names and amounts</source>
        <translation>关键日期、姓名和金额</translation>
    </message>
    <message>
        <source>Explain the selected text</source>
        <translation>解释所选文本</translation>
    </message>
    <message>
        <source>Translate the selected text</source>
        <translation>翻译所选文本</translation>
    </message>
    <message>
        <source>Ask about this document</source>
        <translation>询问有关此文档的问题</translation>
    </message>
    <message>
        <source>Ask Is Unavailable</source>
        <translation>“提问”不可用</translation>
    </message>
    <message>
        <source>Ask this document</source>
        <translation>询问此文档</translation>
    </message>
    <message>
        <source>Answers come from a language model running on this computer and point to the pages they&apos;re based on. Nothing is uploaded.</source>
        <translation>回答来自在此电脑上运行的语言模型，并指向其依据的页面。不会上传任何内容。</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>提问</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Clear Conversation</source>
        <translation>清除对话</translation>
    </message>
</context>
<context>
    <name>tolva::CompressSheet</name>
    <message>
        <source>Save as Copy</source>
        <translation>存储为副本</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>Reduce File Size</source>
        <translation>减小文件大小</translation>
    </message>
    <message>
        <source>Downsamples oversized images. Text, vector art and annotations stay exactly as they are.</source>
        <translation>缩小过大的图像。文本、矢量图形和注释保持原样。</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>正在测量…</translation>
    </message>
    <message>
        <source>After</source>
        <translation>之后</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save as Copy…</source>
        <translation>存储为副本…</translation>
    </message>
    <message>
        <source>Compress This Document</source>
        <translation>压缩此文档</translation>
    </message>
    <message>
        <source>Images up to 220 dpi. Prints well.</source>
        <translation>图像最高 220 dpi。适合打印。</translation>
    </message>
    <message>
        <source>Images up to 150 dpi. Reads well on any screen.</source>
        <translation>图像最高 150 dpi。在任何屏幕上都清晰易读。</translation>
    </message>
    <message>
        <source>Images up to 96 dpi. For email and uploads.</source>
        <translation>图像最高 96 dpi。适合邮件和上传。</translation>
    </message>
    <message>
        <source>Already compact</source>
        <translation>已经很紧凑</translation>
    </message>
    <message>
        <source>%1% smaller</source>
        <extracomment>How much smaller the compressed copy is, in percent.</extracomment>
        <translation>缩小 %1%</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>已压缩</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentAssistant</name>
    <message>
        <source>Explain: “%1%2”</source>
        <translation>解释：“%1%2”</translation>
    </message>
    <message>
        <source>Translate to %1: “%2%3”</source>
        <translation>翻译（%1）：“%2%3”</translation>
    </message>
    <message>
        <source>Summarize this document</source>
        <translation>总结此文档</translation>
    </message>
    <message>
        <source>This document has no text to read. If it is a scan, use Recognize Text first.</source>
        <translation>此文档没有可读取的文本。如果是扫描件，请先使用“识别文本”。</translation>
    </message>
    <message>
        <source>That was too much text for the on-device model. Try a narrower question.</source>
        <translation>文本太多，本地模型无法处理。请尝试更具体的问题。</translation>
    </message>
    <message>
        <source>The on-device model declined to answer this.</source>
        <translation>本地模型拒绝回答此问题。</translation>
    </message>
    <message>
        <source>The answer was cut off here: it reached the most the model can write at once.</source>
        <translation>回答在此处被截断：已达到模型一次能写出的上限。</translation>
    </message>
    <message>
        <source>The model thought about this but wrote no answer. Try again, or ask a narrower question.</source>
        <translation>模型思考了这个问题，但没有写出回答。请重试，或提出更具体的问题。</translation>
    </message>
    <message>
        <source>Couldn&apos;t get an answer: %1</source>
        <translation>无法获得回答：%1</translation>
    </message>
    <message>
        <source>Reading pages %1–%2 (%3 of %4)…</source>
        <translation>正在读取第 %1–%2 页（%3/%4）…</translation>
    </message>
    <message>
        <source>Looking for a language model server on this computer…</source>
        <translation>正在此电脑上查找语言模型服务器…</translation>
    </message>
    <message>
        <source>Ask is turned off. Turn it on in Settings to ask questions about this document.</source>
        <translation>“提问”已关闭。要就此文档提问，请在设置中将其打开。</translation>
    </message>
    <message>
        <source>Ask only uses a language model server on this computer, so that nothing leaves it. Change the server address in Settings to a local one, such as http://127.0.0.1:11434.</source>
        <translation>“提问”只使用此电脑上的语言模型服务器，因此任何内容都不会离开电脑。请在设置中将服务器地址改为本地地址，例如 http://127.0.0.1:11434。</translation>
    </message>
    <message>
        <source>The language model server address in Settings can&apos;t be read. Enter one such as http://127.0.0.1:11434, or leave it empty to look on the usual ports.</source>
        <translation>无法读取设置中的语言模型服务器地址。请输入类似 http://127.0.0.1:11434 的地址，或留空以在常用端口上查找。</translation>
    </message>
    <message>
        <source>No language model server is running on this computer. Start one, such as Ollama (ollama serve) or llama.cpp&apos;s llama-server, then try again.</source>
        <translation>此电脑上没有正在运行的语言模型服务器。请启动一个，例如 Ollama（ollama serve）或 llama.cpp 的 llama-server，然后重试。</translation>
    </message>
    <message>
        <source>No language model server answers at %1. Start it, then try again.</source>
        <translation>%1 上没有语言模型服务器应答。请启动它，然后重试。</translation>
    </message>
    <message>
        <source>The language model server at %1 has no model yet. Download one (with Ollama: ollama pull llama3.2), then try again.</source>
        <translation>%1 上的语言模型服务器还没有模型。请下载一个（使用 Ollama：ollama pull llama3.2），然后重试。</translation>
    </message>
    <message>
        <source>The model “%1” isn&apos;t on the language model server at %2. Download it, or choose another model in Settings, then try again.</source>
        <translation>模型“%1”不在 %2 上的语言模型服务器中。请下载它，或在设置中选择其他模型，然后重试。</translation>
    </message>
    <message>
        <source>The language model is still loading. Try again in a moment.</source>
        <translation>语言模型仍在加载。请稍后重试。</translation>
    </message>
    <message>
        <source>The language model server at %1 can&apos;t be used right now.</source>
        <translation>%1 上的语言模型服务器暂时无法使用。</translation>
    </message>
    <message>
        <source>The language model server at %1 can&apos;t be used: %2</source>
        <translation>%1 上的语言模型服务器无法使用：%2</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentController</name>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>未命名 %1</translation>
    </message>
    <message>
        <source>“%1” is open in another window.</source>
        <translation>“%1”已在另一个窗口中打开。</translation>
    </message>
    <message>
        <source>Close that window first, or save under another name.</source>
        <translation>请先关闭那个窗口，或以其他名称保存。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened.</source>
        <translation>无法打开文件“%1”。</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentInfo</name>
    <message>
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页数</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Created with</source>
        <translation>创建工具</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>PDF version</source>
        <translation>PDF 版本</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全性</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>已加密</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Web browser</source>
        <translation>网页浏览器</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentSession</name>
    <message>
        <source>Document</source>
        <translation>文档</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentToolbar</name>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>检查器</translation>
    </message>
    <message>
        <source>Show or hide the inspector</source>
        <translation>显示或隐藏检查器</translation>
    </message>
</context>
<context>
    <name>tolva::DocumentWindow</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>tolva::EditHint</name>
    <message>
        <source>Click a paragraph to edit it, drag to move it, or click empty space to add text</source>
        <translation>点按段落进行编辑，拖移以移动，或点按空白处添加文本</translation>
    </message>
    <message>
        <source>Ctrl+Return or click outside to apply · Esc to cancel</source>
        <translation>按 Ctrl+Return 或点按外部以应用 · 按 Esc 取消</translation>
    </message>
</context>
<context>
    <name>tolva::FindAndMark</name>
    <message>
        <source>Find &amp; Mark</source>
        <translation>查找并标记</translation>
    </message>
    <message>
        <source>Word or phrase</source>
        <translation>字词或短语</translation>
    </message>
    <message>
        <source>Also find</source>
        <translation>同时查找</translation>
    </message>
    <message>
        <source>Mark All</source>
        <translation>全部标记</translation>
    </message>
    <message numerus="yes">
        <source>Marked %n</source>
        <extracomment>How many occurrences Find &amp; Mark found and marked.</extracomment>
        <translation>
            <numerusform>已标记 %n 处</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing found</source>
        <translation>未找到任何内容</translation>
    </message>
</context>
<context>
    <name>tolva::HelpView</name>
    <message>
        <source>Edit text</source>
        <translation>编辑文本</translation>
    </message>
    <message>
        <source>Choose Edit in the toolbar (%1).</source>
        <translation>在工具栏中选择“编辑”（%1）。</translation>
    </message>
    <message>
        <source>Hover a paragraph to see its outline, then click to change it. Lines reflow inside the paragraph.</source>
        <translation>将指针悬停在段落上可看到其轮廓，点按即可更改。各行会在段落内重新排列。</translation>
    </message>
    <message>
        <source>Drag a paragraph to move it. Click empty space to add new text there.</source>
        <translation>拖移段落可移动它。点按空白处可在那里添加新文本。</translation>
    </message>
    <message>
        <source>Press %1 or click outside to apply, %2 to cancel. Clear a paragraph completely to delete it.</source>
        <translation>按 %1 或点按外部以应用，按 %2 取消。将段落完全清空即可删除它。</translation>
    </message>
    <message>
        <source>If the document&apos;s font lacks a letter you type, Tolva uses the closest font on your computer for that word and tells you.</source>
        <translation>如果文档的字体缺少你输入的字母，Tolva 会为该词使用你电脑上最接近的字体，并告诉你。</translation>
    </message>
    <message>
        <source>Highlight and comment</source>
        <translation>高亮与批注</translation>
    </message>
    <message>
        <source>Choose Markup (%1), pick a tool and a color in the floating bar.</source>
        <translation>选择“标注”（%1），然后在浮动栏中选取工具和颜色。</translation>
    </message>
    <message>
        <source>Highlight, underline and strikethrough work on selected text; the other tools draw on the page.</source>
        <translation>高亮、下划线和删除线作用于所选文本；其他工具在页面上绘制。</translation>
    </message>
    <message>
        <source>Click any markup to select it: drag to move, drag the corner dot to resize, %1 to delete.</source>
        <translation>点按任意标注以选中它：拖移可移动，拖移角点可调整大小，按 %1 删除。</translation>
    </message>
    <message>
        <source>Edit a note&apos;s text or color in the inspector (%1).</source>
        <translation>在检查器（%1）中编辑批注的文本或颜色。</translation>
    </message>
    <message>
        <source>Fill forms and sign</source>
        <translation>填写表单与签名</translation>
    </message>
    <message>
        <source>Form fields can be filled in any mode: click a field and type.</source>
        <translation>在任何模式下都可以填写表单域：点按一个域然后输入。</translation>
    </message>
    <message>
        <source>Choose Fill &amp; Sign (%1), then Sign. Draw, type or import your signature once; Tolva remembers it.</source>
        <translation>选择“填写与签名”（%1），然后选择“签名”。只需绘制、输入或导入一次签名，Tolva 就会记住它。</translation>
    </message>
    <message>
        <source>Click where the signature goes, then drag or resize it. Add text, today&apos;s date, ✓ or ✗ the same way.</source>
        <translation>点按签名要放置的位置，然后拖移或调整其大小。用同样的方式添加文本、今天的日期、✓ 或 ✗。</translation>
    </message>
    <message>
        <source>Organize pages</source>
        <translation>整理页面</translation>
    </message>
    <message>
        <source>Choose Pages (%1) to see every page.</source>
        <translation>选择“页面”（%1）可查看所有页面。</translation>
    </message>
    <message>
        <source>Click, Ctrl-click or Shift-click to select. Drag to reorder. Drop PDFs from the file manager to add them.</source>
        <translation>点按、Ctrl+点按或 Shift+点按以选择。拖移以重新排序。从文件管理器拖入 PDF 即可添加。</translation>
    </message>
    <message>
        <source>Rotate, delete, insert a blank page or extract pages from the bar or the right-click menu.</source>
        <translation>可通过工具栏或右键菜单旋转、删除、插入空白页或提取页面。</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation>涂黑</translation>
    </message>
    <message>
        <source>Choose Redact (%1). Select text or drag over any area to mark it; click a mark to unmark it.</source>
        <translation>选择“涂黑”（%1）。选择文本或拖过任意区域以标记；点按标记可取消标记。</translation>
    </message>
    <message>
        <source>Find &amp; Mark finds a phrase everywhere, plus emails, phone numbers, card numbers and more.</source>
        <translation>“查找并标记”会在整个文档中查找短语，以及电子邮件、电话号码、卡号等。</translation>
    </message>
    <message>
        <source>Apply Redactions removes the text, image pixels and shapes under the marks from the file itself, then re-reads the pages to verify nothing is left.</source>
        <translation>“应用涂黑”会从文件本身移除标记下方的文本、图像像素和形状，然后重新读取页面，验证没有残留。</translation>
    </message>
    <message>
        <source>Share a fresh copy (Save Redacted Copy…): older versions of a file can still hold the original.</source>
        <translation>请分享一份新副本（存储涂黑后的副本…）：文件的早期版本可能仍包含原始内容。</translation>
    </message>
    <message>
        <source>Ask and summarize</source>
        <translation>提问与总结</translation>
    </message>
    <message>
        <source>Press %1 to open Ask. Summarize, ask a question, or explain or translate selected text.</source>
        <translation>按 %1 打开“提问”。可以总结、提问，或解释、翻译所选文本。</translation>
    </message>
    <message>
        <source>Answers come from a language model running on this computer and cite the pages they&apos;re based on; click a citation to go there.</source>
        <translation>回答来自在此电脑上运行的语言模型，并引用其依据的页面；点按引用即可前往该页。</translation>
    </message>
    <message>
        <source>Nothing is uploaded. You can turn Ask off in Settings.</source>
        <translation>不会上传任何内容。你可以在设置中关闭“提问”。</translation>
    </message>
    <message>
        <source>Scans, size and comparing</source>
        <translation>扫描、大小与比较</translation>
    </message>
    <message>
        <source>Recognize Text (%1) makes scanned pages searchable and selectable without changing how they look.</source>
        <translation>“识别文本”（%1）可让扫描的页面能被搜索和选择，而不改变其外观。</translation>
    </message>
    <message>
        <source>Reduce File Size (%1) shrinks oversized images and shows the real result before you commit.</source>
        <translation>“减小文件大小”（%1）会缩小过大的图像，并在你确认之前显示实际效果。</translation>
    </message>
    <message>
        <source>Compare With… (%1) lists every changed word between two PDFs and highlights them side by side.</source>
        <translation>“比较…”（%1）会列出两个 PDF 之间每个更改的字词，并并排高亮显示。</translation>
    </message>
    <message>
        <source>From the file manager&apos;s right-click menu, or with the command-line tool tolva-cli, Tolva can merge, extract pages, compress, make searchable and redact PDFs.</source>
        <translation>通过文件管理器的右键菜单，或使用命令行工具 tolva-cli，Tolva 可以合并、提取页面、压缩、使 PDF 可搜索以及涂黑 PDF。</translation>
    </message>
    <message>
        <source>Read · Markup · Edit · Fill &amp; Sign · Pages · Redact</source>
        <translation>阅读 · 标注 · 编辑 · 填写与签名 · 页面 · 涂黑</translation>
    </message>
    <message>
        <source>Ask this document</source>
        <translation>询问此文档</translation>
    </message>
    <message>
        <source>Find · next · previous</source>
        <translation>查找 · 下一个 · 上一个</translation>
    </message>
    <message>
        <source>Highlight the selection</source>
        <translation>高亮所选内容</translation>
    </message>
    <message>
        <source>Zoom in · out · fit · actual size</source>
        <translation>放大 · 缩小 · 适合 · 实际大小</translation>
    </message>
    <message>
        <source>Previous · next page</source>
        <translation>上一页 · 下一页</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>检查器</translation>
    </message>
    <message>
        <source>Recognize text</source>
        <translation>识别文本</translation>
    </message>
    <message>
        <source>Reduce file size</source>
        <translation>减小文件大小</translation>
    </message>
    <message>
        <source>Compare with another PDF</source>
        <translation>与另一个 PDF 比较</translation>
    </message>
    <message>
        <source>Apply a text edit · cancel</source>
        <translation>应用文本编辑 · 取消</translation>
    </message>
    <message>
        <source>Delete the selected markup</source>
        <translation>删除所选标注</translation>
    </message>
    <message>
        <source>Welcome window</source>
        <translation>欢迎窗口</translation>
    </message>
    <message>
        <source>Tolva Help</source>
        <translation>Tolva 帮助</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>指南</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
</context>
<context>
    <name>tolva::Inspector</name>
    <message>
        <source>Inspector</source>
        <translation>检查器</translation>
    </message>
</context>
<context>
    <name>tolva::LocalModelRequest</name>
    <message>
        <source>The language model is gone.</source>
        <translation>语言模型已不可用。</translation>
    </message>
    <message>
        <source>Ask only uses a language model server on this computer.</source>
        <translation>“提问”只使用此电脑上的语言模型服务器。</translation>
    </message>
    <message>
        <source>The language model server ended the answer before it was complete.</source>
        <translation>语言模型服务器在回答完成之前就结束了。</translation>
    </message>
    <message>
        <source>The language model server reported an error: %1</source>
        <translation>语言模型服务器报告了一个错误：%1</translation>
    </message>
    <message>
        <source>The language model server asks for an API key. Tolva doesn&apos;t keep keys: start the server on this computer without one.</source>
        <translation>语言模型服务器要求 API 密钥。Tolva 不保存密钥：请在此电脑上以无密钥方式启动服务器。</translation>
    </message>
    <message>
        <source>The language model server answered with HTTP status %1.</source>
        <translation>语言模型服务器返回了 HTTP 状态 %1。</translation>
    </message>
    <message>
        <source>No language model server answers at %1 any more.</source>
        <translation>%1 上已没有语言模型服务器应答。</translation>
    </message>
    <message>
        <source>The language model server closed the connection before the answer was complete.</source>
        <translation>语言模型服务器在回答完成之前关闭了连接。</translation>
    </message>
    <message>
        <source>The language model server stopped answering.</source>
        <translation>语言模型服务器停止了应答。</translation>
    </message>
    <message>
        <source>The language model server at %1 couldn&apos;t be reached.</source>
        <translation>无法连接 %1 上的语言模型服务器。</translation>
    </message>
</context>
<context>
    <name>tolva::MarkupBar</name>
    <message>
        <source>Line width</source>
        <translation>线条粗细</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <extracomment>A line width in points, in the markup bar&apos;s width menu.</extracomment>
        <translation>%1 磅</translation>
    </message>
    <message>
        <source>Select text to mark it</source>
        <translation>选择文本以标注</translation>
    </message>
    <message>
        <source>Drag to draw</source>
        <translation>拖移以绘制</translation>
    </message>
    <message>
        <source>Click to place a note</source>
        <translation>点按以放置批注</translation>
    </message>
    <message>
        <source>Click to place a text box</source>
        <translation>点按以放置文本框</translation>
    </message>
    <message>
        <source>Drag to draw a shape</source>
        <translation>拖移以绘制形状</translation>
    </message>
</context>
<context>
    <name>tolva::MessageBubble</name>
    <message>
        <source>p. %1</source>
        <translation>第 %1 页</translation>
    </message>
</context>
<context>
    <name>tolva::ModePicker</name>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
</context>
<context>
    <name>tolva::ModelServerProbe</name>
    <message>
        <source>it doesn&apos;t answer like Ollama.</source>
        <translation>它的应答方式不像 Ollama。</translation>
    </message>
    <message>
        <source>it asks for an API key. Tolva doesn&apos;t keep keys: start the server on this computer without one.</source>
        <translation>它要求 API 密钥。Tolva 不保存密钥：请在此电脑上以无密钥方式启动服务器。</translation>
    </message>
    <message>
        <source>it answers neither like Ollama nor like an OpenAI-compatible server.</source>
        <translation>它的应答方式既不像 Ollama，也不像兼容 OpenAI 的服务器。</translation>
    </message>
    <message>
        <source>it didn&apos;t list its models.</source>
        <translation>它没有列出其模型。</translation>
    </message>
</context>
<context>
    <name>tolva::OCRSheet</name>
    <message>
        <source>Recognize Text</source>
        <translation>识别文本</translation>
    </message>
    <message>
        <source>Makes scanned pages searchable and selectable. The page looks exactly the same; recognition runs on this computer.</source>
        <translation>使扫描的页面可搜索、可选择。页面外观完全不变；识别在此电脑上进行。</translation>
    </message>
    <message>
        <source>Only pages without text</source>
        <translation>仅限没有文本的页面</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>识别</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The page being recognised, and how many there are.</extracomment>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>No pages needed recognizing.</source>
        <translation>没有需要识别的页面。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines</source>
        <translation>
            <numerusform>%Ln 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pages</source>
        <translation>
            <numerusform>%Ln 页</numerusform>
        </translation>
    </message>
    <message>
        <source>Recognized %1 on %2.</source>
        <extracomment>The lines written and the pages given a text layer (&quot;1 line&quot;, &quot;3 pages&quot;).</extracomment>
        <translation>已在 %2 中识别 %1。</translation>
    </message>
</context>
<context>
    <name>tolva::OpeningWindow</name>
    <message>
        <source>Opening “%1”…</source>
        <translation>正在打开“%1”…</translation>
    </message>
</context>
<context>
    <name>tolva::OrganizerBar</name>
    <message>
        <source>Rotate Left</source>
        <translation>向左旋转</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>向右旋转</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Insert Blank Page</source>
        <translation>插入空白页</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Thumbnail Size</source>
        <translation>缩略图大小</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n 页</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>已选择 %n 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::OutlineList</name>
    <message>
        <source>No Contents</source>
        <translation>无目录</translation>
    </message>
    <message>
        <source>This PDF has no table of contents.</source>
        <translation>此 PDF 没有目录。</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
</context>
<context>
    <name>tolva::PageIndicator</name>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Go to page</source>
        <translation>前往页面</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Zoom level</source>
        <translation>缩放比例</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
</context>
<context>
    <name>tolva::PageOrganizer</name>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
</context>
<context>
    <name>tolva::ParagraphEditing</name>
    <message>
        <source>%1 isn&apos;t in this document&apos;s font; words using it will be drawn in the closest font on your computer.</source>
        <extracomment>%1: the letters, each in quotation marks.</extracomment>
        <translation>此文档的字体中没有 %1；使用它的字词将以你电脑上最接近的字体绘制。</translation>
    </message>
    <message>
        <source>Paragraph deleted. To remove text so no tool can recover it, use Redact.</source>
        <translation>段落已删除。要移除文本且让任何工具都无法恢复，请使用“涂黑”。</translation>
    </message>
    <message>
        <source>Some new letters weren&apos;t in %1, so %2 draws them.</source>
        <extracomment>%1: the document&apos;s font; %2: the font that draws the letters instead.</extracomment>
        <translation>部分新字母不在 %1 中，因此由 %2 绘制。</translation>
    </message>
    <message>
        <source>The paragraph grew and may overlap what&apos;s below it.</source>
        <translation>段落变长了，可能与下方内容重叠。</translation>
    </message>
    <message>
        <source>What you typed is on the clipboard.</source>
        <translation>你输入的内容已在剪贴板中。</translation>
    </message>
</context>
<context>
    <name>tolva::ProgressSpinner</name>
    <message>
        <source>In progress</source>
        <translation>进行中</translation>
    </message>
</context>
<context>
    <name>tolva::RedactBar</name>
    <message>
        <source>Find &amp; Mark</source>
        <translation>查找并标记</translation>
    </message>
    <message>
        <source>Mark every occurrence of a word or pattern</source>
        <translation>标记字词或模式出现的每一处</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Apply Redactions</source>
        <translation>应用涂黑</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Mark text by selecting it, or mark any area by dragging</source>
        <translation>选择文本即可标记，拖移可标记任意区域</translation>
    </message>
    <message>
        <source>Drag to mark an area · click a mark to remove it</source>
        <translation>拖移以标记区域 · 点按标记以移除</translation>
    </message>
    <message>
        <source>Select text to mark it · click a mark to remove it</source>
        <translation>选择文本以标记 · 点按标记以移除</translation>
    </message>
    <message>
        <source>No marks</source>
        <translation>没有标记</translation>
    </message>
    <message numerus="yes">
        <source>%n marks</source>
        <extracomment>A count of marks, the first half of &quot;3 marks on 2 pages&quot;.</extracomment>
        <translation>
            <numerusform>%n 个标记</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <extracomment>A count of pages, the second half of &quot;3 marks on 2 pages&quot;.</extracomment>
        <translation>
            <numerusform>%n 页</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>&quot;3 marks&quot; on &quot;2 pages&quot;.</extracomment>
        <translation>%1，位于 %2</translation>
    </message>
</context>
<context>
    <name>tolva::RedactionReportSheet</name>
    <message>
        <source>Save Redacted Copy</source>
        <translation>存储涂黑后的副本</translation>
    </message>
    <message>
        <source>PDF Documents (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>Redaction Report</source>
        <translation>涂黑报告</translation>
    </message>
    <message>
        <source>Earlier versions of this file can still hold the original. Share a fresh copy.</source>
        <translation>此文件的早期版本可能仍包含原始内容。请分享一份新副本。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Save Redacted Copy…</source>
        <translation>存储涂黑后的副本…</translation>
    </message>
    <message>
        <source>Characters removed</source>
        <translation>已移除的字符</translation>
    </message>
    <message>
        <source>Images cleared</source>
        <translation>已清除的图像</translation>
    </message>
    <message>
        <source>Shapes removed</source>
        <translation>已移除的形状</translation>
    </message>
    <message>
        <source>Comments and links removed</source>
        <translation>已移除的批注和链接</translation>
    </message>
    <message>
        <source>Neighboring text kept as images</source>
        <translation>以图像保留的相邻文本</translation>
    </message>
    <message>
        <source>Neighboring words that couldn&apos;t be kept</source>
        <translation>无法保留的相邻字词</translation>
    </message>
    <message>
        <source>Still found: %1</source>
        <translation>仍然找到：%1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more places</source>
        <translation>
            <numerusform>以及另外 %n 处</numerusform>
        </translation>
    </message>
    <message>
        <source>Redactions applied and verified</source>
        <translation>涂黑已应用并验证</translation>
    </message>
    <message>
        <source>Some text may remain</source>
        <translation>可能仍有文本残留</translation>
    </message>
    <message>
        <source>Tolva re-read every redacted page and found no text left under the marks.</source>
        <translation>Tolva 重新读取了每个涂黑的页面，标记下方没有发现文本。</translation>
    </message>
    <message>
        <source>Tolva re-read the pages and still found text under some marks. Review them before sharing.</source>
        <translation>Tolva 重新读取页面后，在某些标记下方仍发现了文本。分享之前请检查。</translation>
    </message>
    <message>
        <source>Redacted</source>
        <translation>已涂黑</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 及其他 %n 项</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tolva::ScanBanner</name>
    <message>
        <source>This PDF is a scan. Make it searchable to find and select its text.</source>
        <translation>此 PDF 是扫描件。使其可搜索即可查找和选择其中的文本。</translation>
    </message>
    <message>
        <source>Recognize Text</source>
        <translation>识别文本</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
</context>
<context>
    <name>tolva::SearchResultsList</name>
    <message>
        <source>Search Results</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>请检查拼写或尝试新的搜索。</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 个匹配项</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>没有“%1”的结果</translation>
    </message>
</context>
<context>
    <name>tolva::SettingsView</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Signatures</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <translation>外观：</translation>
    </message>
    <message>
        <source>Open documents at:</source>
        <translation>打开文档时：</translation>
    </message>
    <message>
        <source>Page layout:</source>
        <translation>页面布局：</translation>
    </message>
    <message>
        <source>Show the Welcome window when Tolva opens</source>
        <translation>打开 Tolva 时显示欢迎窗口</translation>
    </message>
    <message>
        <source>Same as the system (%1)</source>
        <translation>跟随系统（%1）</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>立即重新启动</translation>
    </message>
    <message>
        <source>Tolva will use %1 the next time it opens.</source>
        <translation>Tolva 将在下次打开时使用%1。</translation>
    </message>
    <message>
        <source>Author name:</source>
        <translation>作者名称：</translation>
    </message>
    <message>
        <source>Shown with your comments and highlights in other PDF apps.</source>
        <translation>在其他 PDF 应用中与你的批注和高亮一同显示。</translation>
    </message>
    <message>
        <source>Starting color:</source>
        <translation>初始颜色：</translation>
    </message>
    <message>
        <source>No saved signatures yet.</source>
        <translation>尚无已存储的签名。</translation>
    </message>
    <message>
        <source>Signatures are kept in Tolva&apos;s private folder on this computer, never inside your documents until you place one.</source>
        <translation>签名保存在此电脑上 Tolva 的私有文件夹中，在你放置之前绝不会进入你的文档。</translation>
    </message>
    <message>
        <source>New Signature…</source>
        <translation>新建签名…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Ask and Summarize with a language model on this computer</source>
        <translation>使用此电脑上的语言模型进行提问和总结</translation>
    </message>
    <message>
        <source>Runs on this computer with a language model server of your own. Tolva never uploads your documents, and has no account, analytics or tracking.</source>
        <translation>借助你自己的语言模型服务器在此电脑上运行。Tolva 绝不上传你的文档，也没有账户、分析或跟踪。</translation>
    </message>
</context>
<context>
    <name>tolva::SignBar</name>
    <message>
        <source>Sign</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Check Mark</source>
        <translation>对勾</translation>
    </message>
    <message>
        <source>Cross Mark</source>
        <translation>叉号</translation>
    </message>
    <message>
        <source>Click a field to fill it, or pick something to place</source>
        <translation>点按字段进行填写，或选取要放置的内容</translation>
    </message>
    <message>
        <source>Click where you want to sign</source>
        <translation>点按要签名的位置</translation>
    </message>
    <message>
        <source>Click to type on the page</source>
        <translation>点按以在页面上输入</translation>
    </message>
    <message>
        <source>Click to add today&apos;s date</source>
        <translation>点按以添加今天的日期</translation>
    </message>
    <message>
        <source>Click to place the mark</source>
        <translation>点按以放置记号</translation>
    </message>
    <message>
        <source>No saved signatures</source>
        <translation>没有已存储的签名</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>签名</translation>
    </message>
    <message>
        <source>Delete Signature</source>
        <translation>删除签名</translation>
    </message>
    <message>
        <source>Signature %1</source>
        <translation>签名 %1</translation>
    </message>
    <message>
        <source>New Signature…</source>
        <translation>新建签名…</translation>
    </message>
</context>
<context>
    <name>tolva::SignatureCaptureSheet</name>
    <message>
        <source>Method</source>
        <translation>方式</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>图像 (%1)</translation>
    </message>
    <message>
        <source>New Signature</source>
        <translation>新建签名</translation>
    </message>
    <message>
        <source>Black Ink</source>
        <translation>黑色墨水</translation>
    </message>
    <message>
        <source>Blue Ink</source>
        <translation>蓝色墨水</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save Signature</source>
        <translation>存储签名</translation>
    </message>
    <message>
        <source>Sign here with your trackpad or mouse</source>
        <translation>用触控板或鼠标在此签名</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>你的姓名</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>选择图像…</translation>
    </message>
    <message>
        <source>A photo of your signature on white paper works best.</source>
        <translation>白纸上签名的照片效果最好。</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>绘制</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>The signature could not be made.</source>
        <translation>无法创建签名。</translation>
    </message>
    <message>
        <source>The signature could not be saved.</source>
        <translation>无法保存签名。</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>选择图像</translation>
    </message>
</context>
<context>
    <name>tolva::SignaturePad</name>
    <message>
        <source>Signature pad</source>
        <translation>签名板</translation>
    </message>
</context>
<context>
    <name>tolva::ThumbnailList</name>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
</context>
<context>
    <name>tolva::TolvaCommands</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>打开最近使用的文件(&amp;R)</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>清除菜单</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>前往(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>Markup Tool</source>
        <translation>标注工具</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>页面(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>隐藏边栏</translation>
    </message>
</context>
<context>
    <name>tolva::TolvaPDFView</name>
    <message>
        <source>Type here</source>
        <translation>在此输入</translation>
    </message>
</context>
<context>
    <name>tolva::UndoManager</name>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>撤销%1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>重做%1</translation>
    </message>
</context>
<context>
    <name>tolva::WelcomeView</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Change the real text of any PDF. Lines reflow, fonts match.</source>
        <translation>修改任何 PDF 的真实文本。各行重新排列，字体保持一致。</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Highlight, underline, draw, comment.</source>
        <translation>高亮、下划线、绘制、批注。</translation>
    </message>
    <message>
        <source>Fill &amp; Sign</source>
        <translation>填写与签名</translation>
    </message>
    <message>
        <source>Fill forms and sign in seconds.</source>
        <translation>几秒钟内填写表单并签名。</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Reorder, rotate, insert, merge, extract.</source>
        <translation>重新排序、旋转、插入、合并、提取。</translation>
    </message>
    <message>
        <source>Redact</source>
        <translation>涂黑</translation>
    </message>
    <message>
        <source>Remove text for good, then verify it&apos;s gone.</source>
        <translation>彻底移除文本，然后验证它已消失。</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>提问</translation>
    </message>
    <message>
        <source>Summaries and answers on this computer, with page citations.</source>
        <translation>在此电脑上总结和回答，并附页面引用。</translation>
    </message>
    <message>
        <source>Welcome to Tolva</source>
        <translation>欢迎使用 Tolva</translation>
    </message>
    <message>
        <source>Edit, sign and protect PDFs. Privately.</source>
        <translation>编辑、签署和保护 PDF。私密无忧。</translation>
    </message>
    <message>
        <source>Open a PDF…</source>
        <translation>打开 PDF…</translation>
    </message>
    <message>
        <source>New Blank PDF</source>
        <translation>新建空白 PDF</translation>
    </message>
    <message>
        <source>Show at launch</source>
        <translation>启动时显示</translation>
    </message>
    <message>
        <source>What you can do</source>
        <translation>你可以做什么</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使用</translation>
    </message>
</context>
</TS>
